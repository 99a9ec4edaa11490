/*
 * Finds data files from the program folder: beside it first, then in the share folder set by a
 * macro at build time.
 */
#include "platform/installedfiles.h"

#include <QDir>
#include <QFileInfo>

namespace ashtally {

QString InstalledDataFolder(const QString& programFolder) {
    return QDir::cleanPath(
        QDir(programFolder).absoluteFilePath(QStringLiteral(ASHTALLY_INSTALLED_DATA_FOLDER)));
}

QString ProgramDataPath(const QString& programFolder, const QString& name) {
    const QString beside = QDir::cleanPath(QDir(programFolder).absoluteFilePath(name));
    if (QFileInfo::exists(beside)) {
        return beside;
    }
    const QString installed = InstalledDataFolder(programFolder) + QLatin1Char('/') + name;
    // When neither path exists, the path beside the program is returned.
    return QFileInfo::exists(installed) ? installed : beside;
}

} // namespace ashtally
