/*
 * Holds an INI text in memory as the lines before any header plus an ordered list of sections,
 * each keeping its header line as read and its lines tagged with their line numbers. Opening reads
 * the bytes under read limits and hands them to Parse, and FromText parses a given text the same
 * way with no file behind it. Lookups match section names and keys by SameKey and always take the
 * first match. WriteString edits only the lines it touches and sets the modified flag, Text()
 * rebuilds every line with CR LF endings, and Save() writes that text atomically only while the
 * flag is set.
 */
#include "settings/inifile.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "settings/textlines.h"
#include "util/errors.h"
#include "util/fileio.h"
#include "util/textutils.h"

namespace ashtally {

namespace {

// Empty lines and comments carry no key and are passed over by reading.
bool IsContent(std::string_view line) {
    // Only a ';' as the very first byte makes a comment, so " ;x" and "#x" are content lines that
    // reading returns.
    return !line.empty() && line.front() != ';';
}

// A kept line without "=" has no key and matches no key, not even an empty one.
bool LineHasKey(std::string_view line, std::string_view key) {
    // The key is the raw text before the first '=', so in "a=b=c" the key is "a", and " a =1" has
    // the key " a ", which does not match "a".
    const std::size_t equals = line.find('=');
    return IsContent(line) && equals != std::string_view::npos &&
           SameKey(line.substr(0, equals), key);
}

void AppendLines(std::string& text, const std::vector<IniFile::NumberedLine>& lines) {
    for (const IniFile::NumberedLine& line : lines) {
        text.append(line.Text).append("\r\n");
    }
}

} // namespace

bool SameKey(std::string_view a, std::string_view b) {
    // The size test comes first, so std::equal never reads past the end of b; the bytes are then
    // compared one by one after AsciiLower.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return AsciiLower(x) == AsciiLower(y);
           });
}

ReadLimits IniFile::DataFileLimits(const StringSource* strings) {
    // Members not named here keep the defaults ReadLimits gives them.
    return ReadLimits{.MissingIsEmpty = true,
                      .MaxBytes = kMaxDataFileBytes,
                      .MaxLineBytes = kMaxDataLineBytes,
                      .Strings = strings};
}

IniFile::IniFile(std::string fileName) : IniFile(std::move(fileName), DataFileLimits()) {}

IniFile::IniFile(std::string fileName, const ReadLimits& limits) : m_fileName(std::move(fileName)) {
    // When ReadFileBytes throws, the object is never made, so there is no half-read IniFile.
    Parse(ReadFileBytes(m_fileName, limits));
}

IniFile IniFile::FromText(std::string_view text, std::string name) {
    IniFile ini;
    ini.m_name = std::move(name);
    ini.Parse(text);
    return ini;
}

std::string IniFile::DisplayName() const {
    if (m_fileName.empty()) {
        return m_name;
    }
    // Without a '/', rfind gives npos, and npos + 1 wraps to 0, so the whole name is returned.
    return m_fileName.substr(m_fileName.rfind('/') + 1);
}

void IniFile::Parse(std::string_view text) {
    m_sections.clear();
    m_preamble.clear();
    // The mark is only remembered here, so that Text() can write it back at the start.
    m_byteOrderMark = text.starts_with(kByteOrderMark);
    int number = 0;
    for (std::string& line : SplitTextLines(text)) {
        ++number;
        // A header needs '[' as the first byte and ']' as the last: "[]" starts a section with an
        // empty name, while "[a] ;x" stays a content line of the section before it.
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            // A name met twice starts a second section; lookups find the first, and saving
            // writes both back, so nothing a user wrote is lost.
            const std::string_view name = std::string_view(line).substr(1, line.size() - 2);
            m_sections.push_back(Section{std::string(TrimBlanks(name)), std::move(line), {}});
            continue;
        }
        (m_sections.empty() ? m_preamble : m_sections.back().Lines)
            .push_back({number, std::move(line)});
    }
    // A freshly parsed text counts as unchanged, so Save() writes nothing until WriteString is
    // called.
    m_modified = false;
}

const IniFile::Section* IniFile::Find(std::string_view name) const {
    const auto found = std::find_if(m_sections.begin(), m_sections.end(),
                                    [name](const Section& s) { return SameKey(s.Name, name); });
    // On a duplicate section name, the first section in the file is found, so writes also go to
    // that one.
    return found == m_sections.end() ? nullptr : &*found;
}

IniFile::Section* IniFile::Find(std::string_view name) {
    // The non-const overload reuses the const search; the cast only takes off the const that
    // std::as_const added.
    return const_cast<Section*>(std::as_const(*this).Find(name));
}

std::vector<std::string> IniFile::Sections() const {
    std::vector<std::string> names;
    names.reserve(m_sections.size());
    for (const Section& section : m_sections) {
        names.push_back(section.Name);
    }
    return names;
}

bool IniFile::SectionExists(std::string_view section) const {
    return Find(section) != nullptr;
}

std::vector<std::string> IniFile::ReadSection(std::string_view section) const {
    std::vector<std::string> lines;
    // SectionLines returns its own copy, so moving the texts out leaves the file's lines
    // untouched.
    for (NumberedLine& line : SectionLines(section)) {
        lines.push_back(std::move(line.Text));
    }
    return lines;
}

std::vector<IniFile::NumberedLine> IniFile::SectionLines(std::string_view section) const {
    std::vector<NumberedLine> lines;
    if (const Section* found = Find(section)) {
        std::copy_if(found->Lines.begin(), found->Lines.end(), std::back_inserter(lines),
                     [](const NumberedLine& line) { return IsContent(line.Text); });
    }
    return lines;
}

std::optional<std::string> IniFile::ReadString(std::string_view section,
                                               std::string_view key) const {
    const Section* found = Find(section);
    if (!found) {
        return std::nullopt;
    }
    for (const NumberedLine& line : found->Lines) {
        if (LineHasKey(line.Text, key)) {
            // The value is not trimmed: "k= v" gives " v", and "k=" gives an empty string rather
            // than nullopt.
            return line.Text.substr(line.Text.find('=') + 1);
        }
    }
    return std::nullopt;
}

void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    std::string line;
    line.reserve(key.size() + 1 + value.size());
    line.append(key).append("=").append(value);
    // The flag is set even when the value equals the old one, so Save() then rewrites the file.
    m_modified = true;

    Section* found = Find(section);
    if (!found) {
        // After an empty line, as the sections the program writes are.
        if (!m_sections.empty() && !m_sections.back().Lines.empty() &&
            !m_sections.back().Lines.back().Text.empty()) {
            m_sections.back().Lines.push_back({0, {}});
        }
        m_sections.push_back(Section{std::string(section),
                                     "[" + std::string(section) + "]",
                                     {{0, std::move(line)}, {0, {}}}});
        return;
    }
    std::vector<NumberedLine>& lines = found->Lines;
    const auto hasKey = [key](const NumberedLine& l) { return LineHasKey(l.Text, key); };
    const auto first = std::find_if(lines.begin(), lines.end(), hasKey);
    if (first == lines.end()) {
        // Before the empty lines that end the section.
        auto end = lines.end();
        // For lines "a=1", "", "" the new line lands after "a=1", before both blanks; in a section
        // of only blank lines it goes first.
        while (end != lines.begin() && std::prev(end)->Text.empty()) {
            --end;
        }
        lines.insert(end, {0, std::move(line)});
        return;
    }
    *first = {0, std::move(line)};
    // Later lines of the key go: a reader that takes the last line of a key would otherwise
    // get a stale value back instead of the one just written.
    lines.erase(std::remove_if(std::next(first), lines.end(), hasKey), lines.end());
}

std::string IniFile::Text() const {
    // The output is the mark, then the preamble, then each header followed by its lines, in the
    // order they were read.
    std::string text = m_byteOrderMark ? std::string(kByteOrderMark) : std::string();
    AppendLines(text, m_preamble);
    for (const Section& section : m_sections) {
        text.append(section.Header).append("\r\n");
        AppendLines(text, section.Lines);
    }
    return text;
}

void IniFile::Save() {
    // An unchanged object returns here, before the check for a file name, so saving an unwritten
    // FromText object throws nothing.
    if (!m_modified) {
        return;
    }
    if (m_fileName.empty()) {
        throw EFileError("Cannot save settings that belong to no file");
    }
    // The flag is cleared only after the write returns, so a write that throws leaves the object
    // still modified.
    WriteFileAtomically(m_fileName, Text());
    m_modified = false;
}

} // namespace ashtally
