#pragma once

#include <cstdint>
#include <optional>

namespace ashtally {

// Money in fixed point: the amount times 10000, so 1.00 is 10000.
using Money = std::int64_t;
inline constexpr Money kMoneyScale = 10000;

// The amount in money units.
inline constexpr double MoneyToDouble(Money money) {
    return static_cast<double>(money) / static_cast<double>(kMoneyScale);
}

// An amount in money units as fixed point, rounded to the nearest step, halves to even; nullopt
// for an amount that is not finite or whose fixed point would not leave room for the sums made
// of it (9e14 units and beyond).
std::optional<Money> MoneyFromDouble(double amount);

} // namespace ashtally
