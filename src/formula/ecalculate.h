#pragma once

#include <cstddef>
#include <string_view>

#include "util/errors.h"

namespace ashtally {

// The error of a formula: what the user wrote cannot be evaluated. It carries only its message;
// the factories below give the messages users of the program know. The messages of the
// evaluator's bounds (nesting, text length, the budget) are numbered strings, which the
// evaluator fills in.
class ECalculate : public Exception {
public:
    using Exception::Exception;

    // "Syntax error.": a token that cannot stand where it stands.
    static ECalculate SyntaxError();
    // "Unknown function or variable "NAME".": a name that means nothing here.
    static ECalculate UnknownName(std::string_view name);
    // "Invalid string": a text literal that is not closed on its line.
    static ECalculate InvalidString();
    // "Incorrect parameter count for function!": a built-in call with the wrong number of
    // arguments.
    static ECalculate ParameterCount();
};

// A formula that goes past one of the evaluator's bounds: nesting, the length of a text, the
// bytes held or the steps taken. Unlike the other errors inside a built-in function, it is
// never taken for the function not knowing its argument.
class ECalculateBound : public ECalculate {
public:
    using ECalculate::ECalculate;
};

} // namespace ashtally
