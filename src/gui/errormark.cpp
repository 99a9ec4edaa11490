/*
 * Builds a row of a small warning icon and a wrapping, selectable plain-text label. The widget
 * stays hidden until SetMessage gives it a non-empty text.
 */
#include "gui/errormark.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>

namespace ashtally {

ErrorMark::ErrorMark(QWidget* parent) : QWidget(parent) {
    m_sign = new QLabel(this);
    // The style's small icon size, rendered at the device pixel ratio so the sign stays sharp on
    // high-density screens.
    const int size = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    m_sign->setPixmap(style()
                          ->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this)
                          .pixmap(QSize(size, size), devicePixelRatioF()));
    m_sign->setAlignment(Qt::AlignTop);

    m_text = new QLabel(this);
    m_text->setTextFormat(Qt::PlainText); // a placeholder's "<" and "&" are shown as written
    m_text->setWordWrap(true);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 2, 0, 2);
    layout->addWidget(m_sign, 0, Qt::AlignTop);
    layout->addWidget(m_text, 1);
    // Starts hidden; only SetMessage with a non-empty text shows it.
    hide();
}

void ErrorMark::SetMessage(const QString& message) {
    m_message = message;
    m_text->setText(message);
    // The tooltip repeats the whole message.
    setToolTip(message);
    setVisible(!message.isEmpty());
}

} // namespace ashtally
