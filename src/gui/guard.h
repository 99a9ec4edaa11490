#pragma once

#include <exception>
#include <utility>

#include "gui/errordisplay.h"

namespace ashtally {

// Runs one event handler of ours. An exception it raises is shown in the error box here, at the
// handler's edge, and never travels on into Qt's code.
template <class Handler>
void Guard(Handler&& handler) {
    try {
        std::forward<Handler>(handler)();
    } catch (...) {
        ReportException(std::current_exception());
    }
}

// A slot that runs object->handler() under Guard, for connecting a signal straight to one of
// our handlers: connect(button, &QPushButton::clicked, this, Guarded(this, &Page::Handler)).
template <class Object>
auto Guarded(Object* object, void (Object::*handler)()) {
    return [object, handler] { Guard([object, handler] { (object->*handler)(); }); };
}

} // namespace ashtally
