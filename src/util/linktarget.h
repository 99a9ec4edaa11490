#pragma once

#include <string>
#include <string_view>

namespace ashtally {

class StringSource;

// What a link of the program may hand to the desktop: web addresses, mail addresses and local
// documents (and folders). A program, a desktop entry or an address of any other kind would
// have the desktop run something on the user's behalf, so it is refused, with the reason.
enum class LinkKind { Web, Mail, Document, Refused };

struct LinkTarget {
    LinkKind Kind = LinkKind::Refused;
    // What to open: a web address with its scheme ("http://www.example.org"), a mail address as
    // written, or a document's local path (a file:// address decoded); empty when refused.
    std::string Address;
    // Why the link is refused, in the language of the strings; empty when it is not.
    std::string Refusal;
};

// How much of a target a message quotes, in characters.
inline constexpr std::size_t kQuotedTargetLength = 200;

// Checks a link's target as the user wrote it (blanks around it do not count):
//   - http and https addresses with a host, and a host name without a scheme
//     ("www.example.org", "example.org:8080/x"), are web addresses;
//   - mailto addresses are mail addresses, unless they would attach a file;
//   - an absolute path or a file:// address is a document when it names an existing folder or
//     a regular file that is not executable, not a desktop entry and not a program by its
//     name or its first bytes (ELF, "MZ", "#!");
//   - everything else is refused: other schemes, files that do not exist, programs.
LinkTarget ClassifyLinkTarget(std::string_view target, const StringSource& strings);

// What the user is told when the desktop could not open a target that was allowed.
std::string CannotOpenLinkMessage(std::string_view target, const StringSource& strings);

} // namespace ashtally
