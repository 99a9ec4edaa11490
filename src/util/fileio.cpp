#include "util/fileio.h"

#include "util/errors.h"
#include "util/numberedstrings.h"
#include "util/textutils.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace ashtally {

namespace {

std::string Reason(int error) {
    return std::generic_category().message(error);
}

[[noreturn]] void ThrowFileError(const char* what, const std::string& path, int error) {
    throw EFileError(std::string(what) + " \"" + path + "\". " + Reason(error));
}

// Closes a descriptor when it goes out of scope, unless it has been handed back.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    int Get() const { return m_fd; }
    // Closes now and reports the result: a failed close can mean lost data.
    int Close() {
        const int result = ::close(m_fd);
        m_fd = -1;
        return result;
    }

private:
    int m_fd;
};

// What a symbolic link holds: the path it leads to, as written in it; empty when it is none.
std::string LinkContent(const std::string& path) {
    std::string target(4096, '\0');
    const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= target.size()) {
        return {};
    }
    target.resize(static_cast<std::size_t>(length));
    return target;
}

// A file refused as it is, told in the language of the limits' strings: "%1" is the path in
// quotes, "%2" and "%3" what else the message names.
[[noreturn]] void Refuse(const ReadLimits& limits, StringId message, const std::string& path,
                         std::string_view second = {}, std::string_view third = {}) {
    const StringSource& strings = limits.Strings != nullptr ? *limits.Strings : EnglishStrings();
    throw EFileError(FillMarkers(strings.Get(message), {"\"" + path + "\"", second, third}));
}

// The number (from 1) of the first line longer than the bound, or 0; lines end with CR LF, CR
// or LF.
std::size_t FirstLongLine(std::string_view text, std::size_t maxLineBytes) {
    std::size_t number = 1;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        if (end - start > maxLineBytes) {
            return number;
        }
        if (end == text.size()) {
            break;
        }
        start = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
        ++number;
    }
    return 0;
}

// The process's file-creation mask. Asking umask() would have to set it for a moment, which
// another thread could see; the kernel reports it without that.
mode_t CurrentUmask() {
    std::FILE* status = std::fopen("/proc/self/status", "re");
    mode_t mask = 022;
    if (status == nullptr) {
        return mask;
    }
    char line[256];
    while (std::fgets(line, sizeof line, status) != nullptr) {
        // "Umask:" and blanks, then octal digits; a line that does not read whole is no mask.
        const std::string_view text = Trim(line);
        constexpr std::string_view kKey = "Umask:";
        if (!text.starts_with(kKey)) {
            continue;
        }
        const std::string_view digits = Trim(text.substr(kKey.size()));
        unsigned value = 0;
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), value, 8);
        if (error == std::errc{} && end == digits.data() + digits.size() && value <= 0777) {
            mask = static_cast<mode_t>(value);
        }
        break;
    }
    std::fclose(status);
    return mask;
}

// The file that a write to this path should replace: a symbolic link stays a link, and the
// file it leads to gets the new content, also when that file does not exist yet.
std::string ResolveTarget(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
        return path;
    }
    if (char* resolved = ::realpath(path.c_str(), nullptr)) {
        std::string target(resolved);
        std::free(resolved);
        return target;
    }
    const std::string link = LinkContent(path);
    if (link.empty() || link.front() == '/') {
        return link.empty() ? path : link;
    }
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? link : path.substr(0, slash + 1) + link;
}

void SyncFolder(const std::string& folder) {
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

std::string ReadFileBytes(const std::string& path, const ReadLimits& limits) {
    // Without O_NONBLOCK, opening a pipe would wait for a writer that may never come.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.Get() < 0) {
        const int error = errno;
        struct stat link {};
        if (error == ENOENT && ::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
            Refuse(limits, sFileLinkLeadsNowhere, path, LinkContent(path));
        }
        if (error == ENOENT && limits.MissingIsEmpty) {
            return {};
        }
        ThrowFileError("Cannot open file", path, error);
    }
    struct stat info {};
    if (::fstat(file.Get(), &info) != 0) {
        ThrowFileError("Cannot read file", path, errno);
    }
    if (S_ISDIR(info.st_mode)) {
        Refuse(limits, sFileIsFolder, path);
    }
    if (!S_ISREG(info.st_mode)) {
        Refuse(limits, sFileNotRegular, path);
    }
    const std::string maxMiB = std::to_string(limits.MaxBytes / (std::size_t{1024} * 1024));
    if (static_cast<std::uint64_t>(info.st_size) > limits.MaxBytes) {
        Refuse(limits, sFileTooLarge, path, maxMiB);
    }
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t count = ::read(file.Get(), buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            ThrowFileError("Cannot read file", path, errno);
        }
        if (count == 0) {
            break;
        }
        // A file that grows while it is read is held to the same bound.
        if (bytes.size() + static_cast<std::size_t>(count) > limits.MaxBytes) {
            Refuse(limits, sFileTooLarge, path, maxMiB);
        }
        bytes.append(buffer, static_cast<std::size_t>(count));
    }
    if (limits.MaxLineBytes > 0) {
        if (const std::size_t line = FirstLongLine(bytes, limits.MaxLineBytes)) {
            Refuse(limits, sFileLineTooLong, path, std::to_string(line),
                   std::to_string(limits.MaxLineBytes / 1024));
        }
    }
    return bytes;
}

bool FileExists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

void WriteFileAtomically(const std::string& path, const std::string& bytes, NewFileAccess access) {
    const std::string target = ResolveTarget(path);
    const std::size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : target.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);

    // A hidden name beside the target: the rename is then atomic (same file system), and a
    // left-over from a crash does not show among the user's files.
    std::string temporary = folder + "." + name + ".XXXXXX";
    FileDescriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
    if (file.Get() < 0) {
        ThrowFileError("Cannot create file", path, errno);
    }

    // Any failure from here on removes the temporary file; the target is not touched.
    auto fail = [&](const char* what, int error) {
        file.Close();
        ::unlink(temporary.c_str());
        ThrowFileError(what, path, error);
    };

    // The new file keeps the permissions and owner of the one it replaces; a new file is the
    // user's alone (rw-------), or gets what the user's file-creation mask allows of rw-r--r--.
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
        ::fchmod(file.Get(), old.st_mode & 07777);
        if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) {
            [[maybe_unused]] const int ignored = ::fchown(file.Get(), old.st_uid, old.st_gid);
        }
    } else if (access == NewFileAccess::OwnerOnly) {
        ::fchmod(file.Get(), 0600);
    } else {
        ::fchmod(file.Get(), 0644 & ~CurrentUmask());
    }

    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t count = ::write(file.Get(), bytes.data() + written, bytes.size() - written);
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            fail("Cannot write file", errno);
        }
        written += static_cast<std::size_t>(count);
    }
    if (::fsync(file.Get()) != 0) {
        fail("Cannot write file", errno);
    }
    if (file.Close() != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        ThrowFileError("Cannot write file", path, error);
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        ThrowFileError("Cannot create file", path, error);
    }
    // The rename itself reaches the disk only with its folder.
    SyncFolder(folder);
}

std::vector<std::string> RemoveInterruptedWrites(const std::string& folder,
                                                 std::initializer_list<std::string_view> names) {
    std::vector<std::string> removed;
    for (const std::string_view name : names) {
        const std::string target = ResolveTarget(folder + std::string(name));
        const std::size_t slash = target.rfind('/');
        const std::string where = slash == std::string::npos ? "." : target.substr(0, slash + 1);
        const std::string prefix = "." + target.substr(slash + 1) + ".";
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(where, error)) {
            const std::string entryName = entry.path().filename().string();
            const std::string_view suffix =
                std::string_view(entryName).substr(std::min(prefix.size(), entryName.size()));
            // The six letters and digits mkostemp puts in place of its XXXXXX.
            if (!entryName.starts_with(prefix) || suffix.size() != 6 ||
                !std::all_of(suffix.begin(), suffix.end(),
                             [](char c) { return std::isalnum(static_cast<unsigned char>(c)); })) {
                continue;
            }
            const std::string path = entry.path().string();
            struct stat info {};
            if (::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
                info.st_uid == ::geteuid() && ::unlink(path.c_str()) == 0) {
                removed.push_back(path);
            }
        }
    }
    return removed;
}

} // namespace ashtally
