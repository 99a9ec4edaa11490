/*
 * Maps pictures to their "@2x" companions and back by file name alone, checking on disk whether
 * the mapped file exists. SharperPicture goes from a picture to its companion, and
 * IsSharperCompanion and PictureScale go back from a shown file to its picture.
 */
#include "gui/picturefiles.h"

#include <QDir>
#include <QFileInfo>

namespace ashtally {

namespace {

const QString kCompanionMark = QStringLiteral("@2x");

QString CompanionOf(const QString& file) {
    const QFileInfo info(file);
    const QString suffix = info.suffix();
    const QString stem = suffix.isEmpty() ? file : file.left(file.size() - suffix.size() - 1);
    return suffix.isEmpty() ? stem + kCompanionMark : stem + kCompanionMark + '.' + suffix;
}

// The picture a companion belongs to; empty when the file is no companion.
QString PictureOf(const QString& file) {
    const QFileInfo info(file);
    const QString base = info.completeBaseName();
    // A file named only "@2x.png" would yield an empty picture name, so it is no companion.
    if (!base.endsWith(kCompanionMark) || base.size() == kCompanionMark.size()) {
        return {};
    }
    const QString picture = base.chopped(kCompanionMark.size());
    return info.dir().filePath(info.suffix().isEmpty() ? picture : picture + '.' + info.suffix());
}

} // namespace

bool IsSharperCompanion(const QString& file) {
    const QString picture = PictureOf(file);
    return !picture.isEmpty() && QFileInfo(picture).isFile();
}

QString SharperPicture(const QString& file, qreal devicePixelRatio) {
    // Returns the file unchanged at a ratio of 1 or below, or when the file is empty.
    if (devicePixelRatio <= 1.0 || file.isEmpty()) {
        return file;
    }
    const QString companion = CompanionOf(file);
    return QFileInfo(companion).isFile() ? companion : file;
}

int PictureScale(const QString& shownFile) {
    return IsSharperCompanion(shownFile) ? 2 : 1;
}

} // namespace ashtally
