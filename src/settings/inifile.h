#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "util/fileio.h"

namespace ashtally {

class StringSource;

// Keys and section names of "options.ini" match whatever the letter case of their ASCII letters;
// other bytes (the rest of UTF-8) must be equal.
bool SameKey(std::string_view a, std::string_view b);

// An INI file held in memory. Opening reads the whole file; reading and writing work on the
// copy; Save() writes the whole file back if anything was written since it was opened. Every
// writer of a file opens all of it and changes only its own section, so the option store and
// the window placement keep each other's sections.
//
// The layout it reads:
//   file     = { line } ;   lines end with CR LF, CR or LF
//   line     = "" | ";" comment | "[" name "]" | other
// A line opening with "[" and closing with "]" starts a section named by the text between,
// blanks around it removed. Every other line belongs to the section last started. The key of a
// line is the text before its first "="; empty lines and comments have none, and reading a
// section passes over them.
//
// Saving keeps what it does not understand: every line is written back as it was read,
// comments, empty lines, lines before the first section, sections and keys of no one and a
// UTF-8 byte order mark included (lines then end with CR LF). Only the lines written change.
class IniFile {
public:
    // A line of a section with its number in the file (from 1; 0 for a line written since).
    struct NumberedLine {
        int Number = 0;
        std::string Text;
    };

    // An empty object that belongs to no file (Save() cannot write it).
    IniFile() = default;

    // Reads the file; one that does not exist gives an empty object. A file that exists but
    // cannot be read, or is refused by the limits (the data-file bounds unless given), raises
    // EFileError.
    explicit IniFile(std::string fileName);
    IniFile(std::string fileName, const ReadLimits& limits);

    // An object that belongs to no file, read from the given text; its messages call it name.
    static IniFile FromText(std::string_view text, std::string name = {});

    // The bounds "options.ini" is read with: the data-file bounds, with a line of a megabyte
    // at most (a long text of the Program Options page is one line).
    static ReadLimits DataFileLimits(const StringSource* strings = nullptr);

    const std::string& FileName() const { return m_fileName; }
    // The file's name without its folder, as messages name it.
    std::string DisplayName() const;

    // The names of the sections in file order.
    std::vector<std::string> Sections() const;
    bool SectionExists(std::string_view section) const;

    // The lines of the section that are neither empty nor comments, in order; none for a
    // missing section.
    std::vector<std::string> ReadSection(std::string_view section) const;
    std::vector<NumberedLine> SectionLines(std::string_view section) const;

    // The text after the first "=" of the section's first line whose key is key.
    std::optional<std::string> ReadString(std::string_view section, std::string_view key) const;

    // Replaces the section's first line whose key is key by key "=" value and drops the
    // section's later lines of that key, or adds the line after the last line of the section
    // that is not empty; a missing section is appended after the others, followed by an empty
    // line. Neither key nor value may hold a line break (the option store escapes its texts for
    // that reason).
    void WriteString(std::string_view section, std::string_view key, std::string_view value);

    // Whether anything was written since the object was opened or last saved.
    bool Modified() const { return m_modified; }

    // The whole file as Save() writes it, every line ending with CR LF.
    std::string Text() const;

    // Writes the whole file atomically if anything was written since it was opened; raises
    // EFileError when it cannot (the old file then stays whole and the object stays modified).
    void Save();

private:
    struct Section {
        std::string Name;
        std::string Header; // the "[...]" line as it stands
        std::vector<NumberedLine> Lines;
    };

    void Parse(std::string_view text);
    const Section* Find(std::string_view name) const;
    Section* Find(std::string_view name);

    std::string m_fileName;
    std::string m_name; // for an object that belongs to no file
    bool m_byteOrderMark = false;
    std::vector<NumberedLine> m_preamble; // the lines before the first section
    std::vector<Section> m_sections;
    bool m_modified = false;
};

} // namespace ashtally
