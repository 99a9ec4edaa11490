/*
 * Turns an amount in money units into fixed point, refusing a non-finite or too-large amount
 * first.
 */
#include "util/money.h"

#include <cmath>

#include "util/numconv.h"

namespace ashtally {

std::optional<Money> MoneyFromDouble(double amount) {
    if (!std::isfinite(amount) || std::fabs(amount) >= 9.0e14) {
        return std::nullopt;
    }
    return RoundHalfEven(amount * static_cast<double>(kMoneyScale));
}

} // namespace ashtally
