#pragma once

#include <functional>
#include <string>
#include <vector>

#include "util/datetime.h"
#include "util/quitter.h"

namespace ashtally {

class StringSource;
struct RegionalSettings;

// The values of a quitter that a figure is worked out from.
enum class QuitterValue { QuitDate, CostPerPack, CigPerDay, CigPerPack, InterestRate };

// Whether the quitter's figures (the calendar of the quit date, the money saved) can be worked
// out at the moment with the annual interest rate.
bool QuitterFiguresWork(const Quitter& quitter, TDateTime moment, double interestRate);

// Which of the quitter's values no figure can be worked out from at the moment: the fewest,
// oddest values whose putting right makes the figures work, or the interest rate when even
// ordinary values do not; none when the figures work.
std::vector<QuitterValue> QuitterValuesAtFault(const Quitter& quitter, TDateTime moment,
                                               double interestRate);

// How a moment is written in a text about a value: the program hands in the desktop's format.
using MomentText = std::function<std::string(TDateTime moment)>;

// The moment as "YYYY-MM-DD", with " HH:MM:SS" unless it is midnight; one outside the
// calendar as the number the file holds.
std::string PlainMomentText(TDateTime moment);

// The values named in the language of the strings, money in the regional format, one list
// ("the quit date 1/1/0001 and the cost of each pack $1.00").
std::string QuitterValuesText(const Quitter& quitter, const std::vector<QuitterValue>& values,
                              double interestRate, const StringSource& strings,
                              const RegionalSettings& regional, const MomentText& momentText);

// Why the quitter's figures cannot be worked out at the moment, naming the values at fault
// ("The figures for Alex cannot be worked out from the quit date 1/1/0001."); empty when the
// figures work. The Today page shows it in place of the text, so one quitter's values out of
// range never blank the page.
std::string QuitterValuesProblem(const Quitter& quitter, TDateTime moment, double interestRate,
                                 const StringSource& strings, const RegionalSettings& regional,
                                 const MomentText& momentText = PlainMomentText);

} // namespace ashtally
