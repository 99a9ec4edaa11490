#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>

// The arithmetic of the formula language. Every floating-point fault is raised as an error
// (EZeroDivide, EInvalidOp, EOverflow, EDivByZero): no infinity or not-a-number ever leaves
// these functions.
namespace ashtally::formula {

// Raises the error that matches a value that is not finite: EInvalidOp for not-a-number,
// EOverflow for an infinity.
[[noreturn]] void RaiseNotFinite(double value);

// The value itself when it is finite; the matching error otherwise.
inline double Checked(double value) {
    if (!std::isfinite(value)) [[unlikely]] {
        RaiseNotFinite(value);
    }
    return value;
}

// left / right: EZeroDivide for a zero divisor, EInvalidOp for 0 / 0, EOverflow past a double.
double Divide(double left, double right);

// The integer remainder of both operands truncated toward zero, with the sign of the left one;
// EDivByZero when the right one truncates to 0.
double Modulo(double left, double right);

// left × right / 100.
double PercentOf(double left, double right);

// e^(exponent × ln base), computed in extended precision; a base of exactly 0 yields 1 for every
// exponent, a negative base raises EInvalidOp.
double Power(double base, double exponent);

// x written in fixed point with `decimals` rounded half to even (0 to 18, else 2) digits after
// the point, halves judged on its 18-significant-digit form going away from zero, read back.
double RoundDecimals(double x, double decimals);

// The text-too-long error when a text result would be longer than a formula may build.
void CheckTextLength(std::size_t length);

} // namespace ashtally::formula
