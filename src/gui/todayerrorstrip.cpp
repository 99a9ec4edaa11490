/*
 * Gives the base error mark a label that carries a link; following the link emits fixRequested.
 */
#include "gui/todayerrorstrip.h"

#include <QLabel>

namespace ashtally {

TodayErrorStrip::TodayErrorStrip(QWidget* parent) : ErrorMark(parent) {
    setObjectName(QStringLiteral("TodayErrorStrip"));
    QLabel* text = TextLabel();
    text->setObjectName(QStringLiteral("lblTodayError"));
    // Rich text and browser interaction make the anchor clickable; any activated link is
    // forwarded, whatever its href.
    text->setTextFormat(Qt::RichText);
    text->setTextInteractionFlags(Qt::TextBrowserInteraction);
    connect(text, &QLabel::linkActivated, this, &TodayErrorStrip::fixRequested);
}

void TodayErrorStrip::ShowError(const QString& message) {
    SetMessage(message);
    if (message.isEmpty()) {
        return;
    }
    // Escaped because the label renders HTML.
    const QString link = QStringLiteral("<a href=\"#setup\">%1</a>")
                             .arg(tr("fix it on Program Options").toHtmlEscaped());
    TextLabel()->setText(tr("The Today text has an error — %1").arg(link));
}

} // namespace ashtally
