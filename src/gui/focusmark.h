#pragma once

#include <QRect>

class QPainter;
class QWidget;

namespace ashtally {

// Draws the style's focus frame in a widget that has the keyboard focus but whose own painting
// shows none (a link, a borderless text, a panel): every place the Tab key stops at must show
// that it is there. Does nothing while the widget has no focus.
void PaintFocusMark(const QWidget& widget, QPainter& painter, const QRect& rect);

} // namespace ashtally
