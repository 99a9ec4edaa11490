#pragma once

#include <QString>

#include "util/datetime.h"

namespace ashtally {

struct Quitter;
struct RegionalSettings;

// Why the figures of a quitter cannot be worked out at a moment with an interest rate, as a
// short text naming the values at fault ("The figures for Alex cannot be worked out from the
// quit date 1/1/0001."); empty when the quitter's values are not what fails. The program shows
// it in place of the Today text, so one quitter with values out of range never blanks the page.
QString QuitterValuesProblem(const Quitter& quitter, TDateTime moment, double interestRate,
                             const RegionalSettings& regional);

} // namespace ashtally
