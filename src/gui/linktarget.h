#pragma once

#include <QString>
#include <QUrl>

namespace ashtally {

// What a link of the program may hand to the desktop: web addresses, mail addresses and local
// documents (or folders). A program, a desktop entry or an address of any other kind would have
// the desktop run something on the user's behalf, so it is refused, with the reason.
struct LinkTarget {
    QUrl Url;        // the address to open, when it may be opened
    QString Refusal; // why it may not, in the user's language; empty when it may
};

// Checks a link's target as the user wrote it: an absolute path is a local file, anything else
// an address ("www.example.org" is a web address). A local file must exist.
LinkTarget CheckLinkTarget(const QString& target);

// What the user is told when the desktop could not open a target that was allowed.
QString CannotOpenMessage(const QString& target);

} // namespace ashtally
