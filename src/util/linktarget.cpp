#include "util/linktarget.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "util/numberedstrings.h"
#include "util/textutils.h"

namespace ashtally {

namespace {

// The target between double quotes, cut after so many characters.
std::string Quoted(std::string_view target) {
    return "\"" + ShortPrefix(target, kQuotedTargetLength) + "\"";
}

LinkTarget Refused(StringId reason, std::string_view target, const StringSource& strings) {
    return {LinkKind::Refused, {}, FillMarkers(strings.Get(reason), {Quoted(target)})};
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char a, char b) { return AsciiLower(a) == AsciiLower(b); });
}

bool SameText(std::string_view a, std::string_view b) {
    return a.size() == b.size() && StartsWithNoCase(a, b);
}

// scheme = letter {letter | digit | "+" | "-" | "."} ":"; the scheme's length, or 0.
std::size_t SchemeLength(std::string_view text) {
    if (text.empty() || !IsAsciiLetter(text[0])) {
        return 0;
    }
    std::size_t i = 1;
    while (i < text.size() && (IsAsciiLetter(text[i]) || (text[i] >= '0' && text[i] <= '9') ||
                               text[i] == '+' || text[i] == '-' || text[i] == '.')) {
        ++i;
    }
    return i < text.size() && text[i] == ':' ? i : 0;
}

// "%" and two hexadecimal digits become the byte they give; everything else stays.
std::string PercentDecoded(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && HexDigitValue(text[i + 1]) >= 0 &&
            HexDigitValue(text[i + 2]) >= 0) {
            decoded +=
                static_cast<char>(HexDigitValue(text[i + 1]) * 16 + HexDigitValue(text[i + 2]));
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

// A host name as people type one: letters, digits, "-" and ".", with a "." in it (or
// "localhost"), then an optional ":" and port, then an optional path.
bool LooksLikeHost(std::string_view text) {
    const std::size_t end = text.find_first_of("/?#");
    std::string_view host = text.substr(0, end);
    const std::size_t colon = host.find(':');
    if (colon != std::string_view::npos) {
        const std::string_view port = host.substr(colon + 1);
        if (port.empty() ||
            !std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            return false;
        }
        host = host.substr(0, colon);
    }
    if (host.empty() || host.front() == '.' || host.front() == '-' || host.back() == '.') {
        return false;
    }
    const bool plain = std::all_of(host.begin(), host.end(), [](char c) {
        return IsAsciiLetter(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
    });
    return plain && (host.find('.') != std::string_view::npos || SameText(host, "localhost"));
}

// A mailto address's fields that would attach one of the user's files.
bool AttachesAFile(std::string_view address) {
    const std::size_t query = address.find('?');
    if (query == std::string_view::npos) {
        return false;
    }
    for (const std::string& field : SplitAtDelimiters(address.substr(query + 1), "&")) {
        const std::string name = PercentDecoded(field.substr(0, field.find('=')));
        if (SameText(name, "attach") || SameText(name, "attachment")) {
            return true;
        }
    }
    return false;
}

// What a file's name or first bytes say it is: something the desktop runs rather than shows.
bool IsLauncher(const std::string& path) {
    if (::access(path.c_str(), X_OK) == 0) {
        return true;
    }
    static constexpr std::array kLauncherEndings{".desktop",  ".exe", ".msi", ".lnk", ".bat",
                                                 ".cmd",      ".com", ".scr", ".pif", ".jar",
                                                 ".appimage", ".sh",  ".run", ".so",  ".bin"};
    const std::string_view name = std::string_view(path).substr(path.rfind('/') + 1);
    for (const std::string_view ending : kLauncherEndings) {
        if (name.size() > ending.size() &&
            StartsWithNoCase(name.substr(name.size() - ending.size()), ending)) {
            return true;
        }
    }
    // The first bytes of a program or desktop entry whatever its name.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    std::array<char, 32> head{};
    const ssize_t count = ::read(fd, head.data(), head.size());
    ::close(fd);
    const std::string_view start(head.data(), count > 0 ? static_cast<std::size_t>(count) : 0);
    return start.starts_with("\x7f"
                             "ELF") ||
           start.starts_with("MZ") || start.starts_with("#!") ||
           start.starts_with("[Desktop Entry]") || start.starts_with("\xEF\xBB\xBF[Desktop Entry]");
}

LinkTarget CheckLocalFile(std::string_view target, const std::string& path,
                          const StringSource& strings) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        return Refused(sLinkNoSuchFile, target, strings);
    }
    if (S_ISDIR(info.st_mode)) {
        return {LinkKind::Document, path, {}};
    }
    if (!S_ISREG(info.st_mode)) {
        return Refused(sLinkNotADocument, target, strings); // a device, a pipe, a socket
    }
    if (IsLauncher(path)) {
        return Refused(sLinkRunsSomething, target, strings);
    }
    return {LinkKind::Document, path, {}};
}

} // namespace

LinkTarget ClassifyLinkTarget(std::string_view target, const StringSource& strings) {
    const std::string_view trimmed = Trim(target);
    // Control characters have no place in an address or a path a person types.
    if (trimmed.empty() || std::any_of(trimmed.begin(), trimmed.end(),
                                       [](char c) { return IsControlOrSpace(c) && c != ' '; })) {
        return Refused(sLinkNotADocument, target, strings);
    }
    if (trimmed.front() == '/') {
        return CheckLocalFile(target, std::string(trimmed), strings);
    }
    // A host name typed without a scheme ("www.example.org", "localhost:8080") is a web
    // address, as a browser's address bar takes it.
    if (LooksLikeHost(trimmed)) {
        return {LinkKind::Web, "http://" + std::string(trimmed), {}};
    }
    const std::size_t scheme = SchemeLength(trimmed);
    if (scheme == 0) {
        return Refused(sLinkNotADocument, target, strings);
    }
    const std::string_view rest = trimmed.substr(scheme + 1);
    const std::string_view name = trimmed.substr(0, scheme);
    if ((SameText(name, "http") || SameText(name, "https")) && rest.starts_with("//") &&
        !rest.substr(2).empty() && rest[2] != '/') {
        return {LinkKind::Web, std::string(trimmed), {}};
    }
    if (SameText(name, "mailto")) {
        if (AttachesAFile(rest)) {
            return Refused(sLinkAttaches, target, strings);
        }
        return {LinkKind::Mail, std::string(trimmed), {}};
    }
    if (SameText(name, "file")) {
        // file:/path, file:///path, file://localhost/path
        std::string_view path = rest;
        if (path.starts_with("//")) {
            path.remove_prefix(2);
            if (StartsWithNoCase(path, "localhost/")) {
                path.remove_prefix(9);
            }
        }
        if (path.starts_with('/')) {
            return CheckLocalFile(target, PercentDecoded(path), strings);
        }
    }
    return Refused(sLinkNotADocument, target, strings);
}

std::string CannotOpenLinkMessage(std::string_view target, const StringSource& strings) {
    return FillMarkers(strings.Get(sLinkCannotOpen), {Quoted(target)});
}

} // namespace ashtally
