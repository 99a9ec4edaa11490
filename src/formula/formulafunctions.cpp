#include "formula/formulafunctions.h"

#include <array>
#include <charconv>
#include <cstring>

#include "formula/ecalculate.h"
#include "formula/formulaparser.h"
#include "util/errors.h"
#include "util/numconv.h"

namespace ashtally::formula {

void RaiseNotFinite(double value) {
    if (std::isnan(value)) {
        throw EInvalidOp();
    }
    throw EOverflow();
}

double Divide(double left, double right) {
    if (right == 0.0) {
        if (left == 0.0) {
            throw EInvalidOp();
        }
        throw EZeroDivide();
    }
    return Checked(left / right);
}

double Modulo(double left, double right) {
    const std::int64_t dividend = TruncToInt64(left);
    const std::int64_t divisor = TruncToInt64(right);
    if (divisor == 0) {
        throw EDivByZero();
    }
    // The remainder of any integer by -1 is 0; asking the processor would overflow for the
    // smallest 64-bit integer.
    if (divisor == -1) {
        return 0.0;
    }
    return static_cast<double>(dividend % divisor);
}

double PercentOf(double left, double right) {
    // In extended precision, so that a product past the double range that comes back into it
    // after the division is no overflow.
    return Checked(static_cast<double>(static_cast<long double>(left) * right / 100.0L));
}

double Power(double base, double exponent) {
    if (base == 0.0) {
        return 1.0;
    }
    if (base < 0.0) {
        throw EInvalidOp();
    }
    const long double result =
        std::exp(static_cast<long double>(exponent) * std::log(static_cast<long double>(base)));
    return Checked(static_cast<double>(result));
}

double RoundDecimals(double x, double decimals) {
    std::int64_t places = RoundHalfEven(decimals);
    if (places < 0 || places > 18) {
        places = 2;
    }
    // x with 18 significant digits: "d.ddddddddddddddddde±X".
    std::array<char, 64> text{};
    const auto written =
        std::to_chars(text.data(), text.data() + text.size(), x, std::chars_format::scientific, 17);
    const bool negative = text[0] == '-';
    const char* mantissa = text.data() + (negative ? 1 : 0);
    const char* exponentMark = std::strchr(mantissa, 'e');
    int exponent = 0;
    std::from_chars(exponentMark + 1 + (exponentMark[1] == '+' ? 1 : 0), written.ptr, exponent);

    std::array<char, 24> digits{}; // the 18 significant digits, without the point
    std::size_t digitCount = 0;
    for (const char* p = mantissa; p < exponentMark; ++p) {
        if (*p != '.') {
            digits[digitCount++] = *p;
        }
    }
    // The digits before the point are exponent + 1; the kept ones reach `places` beyond it.
    const std::int64_t keep = exponent + 1 + places;
    if (keep >= static_cast<std::int64_t>(digitCount)) {
        return x; // nothing is cut: the 18-digit form reads back as x itself
    }
    if (keep < 0) {
        return 0.0; // even the first dropped digit is a leading zero
    }
    std::array<char, 32> kept{};
    std::size_t keptCount = static_cast<std::size_t>(keep);
    std::memcpy(kept.data() + 1, digits.data(), keptCount);
    kept[0] = '0'; // room for a carry out of the first digit
    if (digits[keptCount] >= '5') {
        std::size_t i = keptCount;
        while (kept[i] == '9') {
            kept[i--] = '0';
        }
        ++kept[i];
    }
    ++keptCount;
    bool allZero = true;
    for (std::size_t i = 0; i < keptCount; ++i) {
        allZero = allZero && kept[i] == '0';
    }
    if (allZero) {
        return 0.0; // no negative zero out of a rounding
    }
    double magnitude = 0.0;
    // kept holds the digits of value × 10^places (with one leading zero for the carry).
    std::array<char, 64> number{};
    std::memcpy(number.data(), kept.data(), keptCount);
    char* end = number.data() + keptCount;
    *end++ = 'e';
    end = std::to_chars(end, number.data() + number.size(), -places).ptr;
    std::from_chars(number.data(), end, magnitude);
    return negative ? -magnitude : magnitude;
}

void CheckTextLength(std::size_t length) {
    if (length > TFormulaParser::kMaxTextLength) {
        throw ECalculate::TextTooLong(TFormulaParser::kMaxTextLength);
    }
}

} // namespace ashtally::formula
