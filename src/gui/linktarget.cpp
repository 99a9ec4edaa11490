/*
 * Decides whether a link's target may be handed to the desktop. CheckLinkTarget trims the target
 * and turns an absolute path into a file URL and anything else into a URL. It then allows http or
 * https with a host, and mailto unless a query item asks for an attachment. File URLs go to
 * CheckLocalFile, which requires the file to exist and refuses executables and launcher MIME
 * types. Anything else is refused. Each message quotes the target as given, shortened by Quoted.
 */
#include "gui/linktarget.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QUrlQuery>

#include <algorithm>
#include <array>

namespace ashtally {

namespace {

// The texts' translation context.
struct Text {
    // Gives the messages tr() under the LinkTarget translation context.
    Q_DECLARE_TR_FUNCTIONS(ashtally::LinkTarget)
};

// A message quotes at most this much of a target.
constexpr qsizetype kQuotedLength = 200;

QString Quoted(const QString& target) {
    const QString shown =
        target.size() > kQuotedLength ? target.left(kQuotedLength) + QChar(0x2026) : target;
    return QLatin1Char('"') + shown + QLatin1Char('"');
}

// Kinds of file that the desktop would run rather than show.
bool IsLauncher(const QFileInfo& file) {
    // The executable permission alone refuses a file, whatever its content type.
    if (file.isExecutable()) {
        return true;
    }
    static constexpr std::array kLauncherTypes{
        "application/x-desktop",
        "application/x-executable",
        "application/x-sharedlib",
        "application/x-shellscript",
        "application/x-ms-dos-executable",
        "application/x-msdownload",
        "application/x-msi",
        "application/x-ms-shortcut",
        "application/x-java-archive",
        "application/vnd.appimage",
    };
    // The canonical path judges a symbolic link by the file it points to, and inherits also
    // catches types derived from a listed one.
    const QMimeType type = QMimeDatabase().mimeTypeForFile(file.canonicalFilePath());
    return std::any_of(kLauncherTypes.begin(), kLauncherTypes.end(), [&type](const char* launcher) {
        return type.inherits(QString::fromLatin1(launcher));
    });
}

LinkTarget Refused(QString reason) {
    return LinkTarget{QUrl(), std::move(reason)};
}

LinkTarget CheckLocalFile(const QString& target, const QUrl& url) {
    const QFileInfo file(url.toLocalFile());
    if (!file.exists()) {
        return Refused(Text::tr("The file %1 of this link does not exist.").arg(Quoted(target)));
    }
    // Only regular files are tested for launchers, so an existing folder is allowed.
    if (file.isFile() && IsLauncher(file)) {
        return Refused(Text::tr("The link %1 leads to a program or a desktop entry. Links open web "
                                "addresses, mail addresses and documents only.")
                           .arg(Quoted(target)));
    }
    return LinkTarget{url, QString()};
}

} // namespace

LinkTarget CheckLinkTarget(const QString& target) {
    const QString trimmed = target.trimmed();
    const QUrl url = QFileInfo(trimmed).isAbsolute() ? QUrl::fromLocalFile(trimmed)
                                                     : QUrl::fromUserInput(trimmed);
    const QString scheme = url.scheme().toLower();
    // The scheme is compared in lower case; a web URL without a host falls through to the final
    // refusal.
    if (url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
        !url.host().isEmpty()) {
        return LinkTarget{url, QString()};
    }
    if (url.isValid() && scheme == QLatin1String("mailto")) {
        // A mail address, not a way to attach the user's files to a message.
        const QUrlQuery query(url);
        for (const auto& [key, value] : query.queryItems()) {
            // Names are lowered, so "Attach" or "ATTACHMENT" is refused too.
            const QString name = key.toLower();
            if (name == QLatin1String("attach") || name == QLatin1String("attachment")) {
                return Refused(
                    Text::tr("The mail link %1 would attach a file. Links do not attach files.")
                        .arg(Quoted(target)));
            }
        }
        return LinkTarget{url, QString()};
    }
    if (url.isValid() && url.isLocalFile()) {
        return CheckLocalFile(target, url);
    }
    return Refused(Text::tr("The link %1 is not a web address, a mail address or a document, so "
                            "it is not opened.")
                       .arg(Quoted(target)));
}

QString CannotOpenMessage(const QString& target) {
    return Text::tr("The desktop could not open the link %1.").arg(Quoted(target));
}

} // namespace ashtally
