/*
 * Builds the formula errors with their fixed messages; each factory returns a new ECalculate by
 * value, and only UnknownName puts text of its own, the given name in quotes, into the message.
 */
#include "formula/ecalculate.h"

#include <string>

namespace ashtally {

ECalculate ECalculate::SyntaxError() {
    return ECalculate("Syntax error.");
}

ECalculate ECalculate::UnknownName(std::string_view name) {
    std::string message = "Unknown function or variable \"";
    message.append(name);
    message += "\".";
    return ECalculate(message);
}

ECalculate ECalculate::InvalidString() {
    return ECalculate("Invalid string");
}

ECalculate ECalculate::ParameterCount() {
    return ECalculate("Incorrect parameter count for function!");
}

} // namespace ashtally
