#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace ashtally {

class StringSource;

// The bounds of the data files the program reads: generous for any file a person keeps, and
// far below what would exhaust the memory (a name of megabytes is shown in every milestone
// row of its quitter).
inline constexpr std::size_t kMaxDataFileBytes = std::size_t{16} * 1024 * 1024;
inline constexpr std::size_t kMaxDataLineBytes = std::size_t{1} * 1024 * 1024;

// How a file is read: a missing one may read as empty text; one larger than MaxBytes, or with a
// line (ended by CR LF, CR or LF) longer than MaxLineBytes (0: no bound on lines), is refused.
// A refusal and a file that is no regular file are told in the language of Strings (English
// when none is given).
struct ReadLimits {
    bool MissingIsEmpty = false;
    std::size_t MaxBytes = kMaxDataFileBytes;
    std::size_t MaxLineBytes = 0;
    const StringSource* Strings = nullptr;
};

// The whole content of a regular file as bytes, read without ever blocking on it. What is not
// a regular file is refused with EFileError before a byte is read: a folder, a pipe (which
// would hold up the reader until someone writes into it), a device (/dev/zero would never end),
// and a link that leads nowhere (which is never taken for a missing file, so the program never
// writes a file of defaults in place of the link). A missing file raises EFileError unless
// limits.MissingIsEmpty, in which case it reads as an empty text.
std::string ReadFileBytes(const std::string& path, const ReadLimits& limits);
inline std::string ReadFileBytes(const std::string& path, bool missingIsEmpty = false) {
    return ReadFileBytes(path, ReadLimits{.MissingIsEmpty = missingIsEmpty});
}

// Who may read a file the program creates: the user alone (the data files hold names and
// e-mail addresses), or whoever the user's file-creation mask allows.
enum class NewFileAccess { OwnerOnly, AsMaskAllows };

// Replaces the file's content atomically: the bytes go to a temporary file in the same folder,
// named "." + the file's name + "." + six letters or digits, which is flushed and then renamed
// over the file. A crash or a full disk never leaves a half-written file; on failure the old
// file stays whole and EFileError names the file. An existing file keeps its permissions and
// owner; a new one is created with the access given. A symbolic link stays a link: the file it
// leads to gets the content, even one that does not exist yet.
void WriteFileAtomically(const std::string& path, const std::string& bytes,
                         NewFileAccess access = NewFileAccess::OwnerOnly);

// Removes what atomic writes of the named files in the folder left behind when they were
// interrupted (a kill, a crash, a power cut between writing and renaming): the temporary files
// beside each file, or beside the file a link of that name leads to. Only regular files of the
// user that match the temporary name exactly are removed. Returns their paths. The program
// calls it at start, before it reads the files.
std::vector<std::string> RemoveInterruptedWrites(const std::string& folder,
                                                 std::initializer_list<std::string_view> names);

bool FileExists(const std::string& path);

} // namespace ashtally
