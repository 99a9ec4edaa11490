#include "gui/focusmark.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QWidget>

namespace ashtally {

void PaintFocusMark(const QWidget& widget, QPainter& painter, const QRect& rect) {
    if (!widget.hasFocus()) {
        return;
    }
    QStyleOptionFocusRect option;
    option.initFrom(&widget);
    option.rect = rect;
    option.backgroundColor = widget.palette().color(widget.backgroundRole());
    // Some styles mark only a focus that came by keyboard; a widget that draws no focus of its
    // own shows it however it came, or a click would leave no trace of where the keys now go.
    option.state |= QStyle::State_KeyboardFocusChange | QStyle::State_HasFocus;
    widget.style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, &widget);
}

} // namespace ashtally
