/*
 * Renders a quitter's share card and shows it in a dialog that keeps the full-size image while
 * displaying only a scaled preview. Saving asks for a path and writes the PNG bytes through
 * WriteFileAtomically; copying puts the full image on the clipboard.
 */
#include "gui/sharecarddialog.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/guard.h"
#include "gui/maincontext.h"
#include "gui/programobjects.h"
#include "render/sharecard.h"
#include "stats/pictureset.h"
#include "util/fileio.h"

namespace ashtally {

namespace {

// The preview: half the card's size, sharp on a screen of any scale.
constexpr double kPreviewScale = 0.5;

} // namespace

QImage ProgramShareCard(MainContext& context, const Quitter& quitter) {
    // Now is read once, so the figures and the choice of picture set refer to the same moment.
    const TDateTime now = context.Now();
    const PictureSet set = TodayPictureSet(quitter.QuitDate, now);
    return ShareCard::Render(ShareCard::FiguresOf(context.Stats(), quitter, now),
                             ShareCard::Picture(context.Program.Pictures(set)));
}

ShareCardDialog::ShareCardDialog(QImage card, QWidget* parent)
    : QDialog(parent), m_card(std::move(card)) {
    setObjectName(QStringLiteral("ShareCardDialog"));
    setWindowTitle(tr("Share card"));

    ImageCard = new QLabel(this);
    ImageCard->setObjectName(QStringLiteral("ImageCard"));
    // Scaled by half times the device pixel ratio and then tagged with that ratio, the pixmap
    // covers half the card in logical pixels but uses every physical pixel: a 1200×630 card on a
    // 2× screen becomes a 1200×630 pixmap shown at 600×315.
    const qreal ratio = devicePixelRatioF();
    QPixmap preview = QPixmap::fromImage(m_card.scaled(
        m_card.size() * kPreviewScale * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    preview.setDevicePixelRatio(ratio);
    ImageCard->setPixmap(preview);
    ImageCard->setAccessibleName(tr("Share card"));

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* save = buttons->addButton(tr("&Save…"), QDialogButtonBox::ActionRole);
    save->setObjectName(QStringLiteral("ButtonSaveCard"));
    QPushButton* copy = buttons->addButton(tr("&Copy to clipboard"), QDialogButtonBox::ActionRole);
    copy->setObjectName(QStringLiteral("ButtonCopyCard"));
    QPushButton* close = buttons->addButton(QDialogButtonBox::Close);
    close->setObjectName(QStringLiteral("ButtonCloseCard"));
    connect(save, &QPushButton::clicked, this,
            Guarded(this, &ShareCardDialog::ButtonSaveCardClick));
    connect(copy, &QPushButton::clicked, this, &ShareCardDialog::CopyCard);
    // Close is a reject-role button, so its click reaches reject through the box's rejected
    // signal.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ImageCard);
    layout->addWidget(buttons);
}

void ShareCardDialog::SaveCard(const QString& path) const {
    WriteFileAtomically(path.toStdString(), ShareCard::Png(m_card));
}

void ShareCardDialog::CopyCard() const {
    QApplication::clipboard()->setImage(m_card);
}

void ShareCardDialog::ButtonSaveCardClick() {
    QString path = QFileDialog::getSaveFileName(this, tr("Save the share card"),
                                                tr("share-card.png"), tr("PNG picture (*.png)"));
    if (path.isEmpty()) {
        return;
    }
    // The file dialog may return a name without the extension; .png is added unless it is already
    // there in any case, so card.PNG stays as it is.
    if (!path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)) {
        path += QLatin1String(".png");
    }
    SaveCard(path);
}

} // namespace ashtally
