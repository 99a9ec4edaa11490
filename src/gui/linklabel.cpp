/*
 * A clickable caption. SetLink shows the caption as a rich-text anchor and stores the target.
 * Because the label's own text interaction is off, a left-button release inside the label or
 * Return, Enter or Space while it has focus calls Open. Open emits activated, then passes the
 * target to OpenTarget. OpenTarget asks CheckLinkTarget whether the target may go, then reports a
 * refusal or a failed open through ReportError. The focus frame is painted over the drawn label,
 * and gaining or losing focus repaints it.
 */
#include "gui/linklabel.h"

#include <QDesktopServices>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>

#include <algorithm>

#include "gui/errordisplay.h"
#include "gui/focusmark.h"
#include "gui/linktarget.h"

namespace ashtally {

LinkLabel::LinkLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::RichText);
    setTextInteractionFlags(Qt::NoTextInteraction); // clicks and keys are ours
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    // Room for the focus frame around the caption.
    setContentsMargins(3, 2, 3, 2);
}

void LinkLabel::SetLink(const QString& caption, const QString& target) {
    m_caption = caption;
    m_target = target;
    // Shown in the palette's link colour, underlined, as the desktop draws its links.
    setText(caption.isEmpty()
                ? QString()
                : QStringLiteral("<a href=\"#\">%1</a>").arg(caption.toHtmlEscaped()));
    setToolTip(target);
    setAccessibleName(caption);
    setAccessibleDescription(target);
    // An empty caption leaves the label out of the Tab order, so a cleared label can't be focused
    // and opened with an empty target.
    setFocusPolicy(caption.isEmpty() ? Qt::NoFocus : Qt::StrongFocus);
}

void LinkLabel::Clear() {
    SetLink(QString(), QString());
}

// OpenTarget calls this only after CheckLinkTarget has allowed the target, so a replacement only
// ever sees allowed addresses.
std::function<bool(const QUrl&)> LinkLabel::OpenUrl = [](const QUrl& url) {
    return QDesktopServices::openUrl(url);
};

bool LinkLabel::OpenTarget(const QString& target) {
    // A blank or whitespace-only target fails quietly, without a message.
    if (target.trimmed().isEmpty()) {
        return false;
    }
    const LinkTarget link = CheckLinkTarget(target);
    if (!link.Refusal.isEmpty()) {
        ReportError(link.Refusal);
        return false;
    }
    if (!OpenUrl(link.Url)) {
        ReportError(CannotOpenMessage(target));
        return false;
    }
    return true;
}

void LinkLabel::Open() {
    // The signal comes before the open and whatever its outcome, also for an empty target.
    emit activated(m_target);
    OpenTarget(m_target);
}

void LinkLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    QPainter painter(this);
    // Around the caption, not across the whole row the layout gives the label.
    const QMargins margins = contentsMargins();
    // Measured on the plain caption, not the escaped HTML text: a caption 80 px wide gives 80 + 3
    // + 3 = 86, capped at the label's width.
    const int captionWidth =
        fontMetrics().horizontalAdvance(m_caption) + margins.left() + margins.right();
    PaintFocusMark(*this, painter, QRect(0, 0, std::min(width(), captionWidth), height()));
}

void LinkLabel::focusInEvent(QFocusEvent* event) {
    QLabel::focusInEvent(event);
    update();
}

void LinkLabel::focusOutEvent(QFocusEvent* event) {
    QLabel::focusOutEvent(event);
    update();
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    // A release outside the label, after dragging away, opens nothing; the base handler still
    // runs.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        Open();
    }
    QLabel::mouseReleaseEvent(event);
}

void LinkLabel::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
        event->key() == Qt::Key_Space) {
        Open();
        // The event stays accepted and skips the base handler, so the key doesn't also reach the
        // parent.
        return;
    }
    QLabel::keyPressEvent(event);
}

} // namespace ashtally
