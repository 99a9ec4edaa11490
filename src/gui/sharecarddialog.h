#pragma once

#include <QDialog>
#include <QImage>

#include "util/quitter.h"

class QLabel;

namespace ashtally {

class MainContext;

// The share card of a quitter as the program draws it: the figures at the current time, over
// the first picture of the set the Today page would show for that quit.
QImage ProgramShareCard(MainContext& context, const Quitter& quitter);

// Shows a share card, and saves it as a PNG file or puts it on the clipboard as a picture.
class ShareCardDialog : public QDialog {
    Q_OBJECT

public:
    explicit ShareCardDialog(QImage card, QWidget* parent = nullptr);

    const QImage& Card() const { return m_card; }
    // Writes the card as a PNG file; raises EFileError where it cannot.
    void SaveCard(const QString& path) const;
    void CopyCard() const;

private:
    void ButtonSaveCardClick();

    QImage m_card;
    QLabel* ImageCard;
};

} // namespace ashtally
