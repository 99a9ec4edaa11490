#include "gui/titlestrip.h"

#include <QEvent>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>

#include "gui/palettecolours.h"

namespace ashtally {

namespace {

// The strip takes its colours from its window's palette, again whenever that changes (the
// desktop switching between light and dark), so the letters stay readable on it.
class StripFrame : public QFrame {
public:
    using QFrame::QFrame;

    void ApplyColours() {
        if (m_applying || parentWidget() == nullptr) {
            return;
        }
        m_applying = true;
        const TitleStripColours colours = TitleStripColours::From(parentWidget()->palette());
        QPalette strip = palette();
        strip.setColor(QPalette::Window, colours.Background);
        strip.setColor(QPalette::WindowText, colours.Text);
        setPalette(strip);
        for (QLabel* label : findChildren<QLabel*>()) {
            label->setPalette(strip);
        }
        m_applying = false;
    }

protected:
    void changeEvent(QEvent* event) override {
        QFrame::changeEvent(event);
        if (event->type() == QEvent::PaletteChange) {
            ApplyColours();
        }
    }

private:
    bool m_applying = false;
};

} // namespace

TitleStrip MakeTitleStrip(QWidget* parent, const QString& text) {
    auto* panel = new StripFrame(parent);
    panel->setObjectName(QStringLiteral("Panel"));
    panel->setAutoFillBackground(true);
    panel->setFixedHeight(41);

    auto* title = new QLabel(text, panel);
    title->setObjectName(QStringLiteral("lblTitle"));
    QFont font = title->font();
    font.setBold(true);
    font.setPixelSize(16);
    title->setFont(font);
    panel->ApplyColours();

    // A faint shadow lifts the white letters off the grey.
    auto* relief = new QGraphicsDropShadowEffect(title);
    relief->setBlurRadius(0);
    relief->setOffset(1, 1);
    relief->setColor(QColor(0, 0, 0, 110));
    title->setGraphicsEffect(relief);

    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(10, 4, 10, 4);
    layout->addWidget(title);
    return {panel, title};
}

} // namespace ashtally
