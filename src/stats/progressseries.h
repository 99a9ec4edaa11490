#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "settings/journalfile.h"
#include "stats/statscontext.h"
#include "util/datetime.h"
#include "util/money.h"
#include "util/quitter.h"

namespace ashtally {

// The figures of a quit over time: what the Today figures give at each of a row of moments, for
// the Progress page's chart and for ashtally-cli series.

// The figures of a quitter at one moment.
struct ProgressPoint {
    TDateTime Moment = 0;
    Money MoneySaved = 0;   // fixed point, with interest, as CalcMoneySaved stores it
    double Cigarettes = 0;  // not smoked: CigPerDay a day since the quit
    double LifeMinutes = 0; // regained: the cigarettes not smoked at the minutes each one takes

    bool operator==(const ProgressPoint&) const = default;
};

// The figures at the moment. Up to the quit moment everything is 0 (a quit still ahead has saved
// nothing yet). The money is MoneySavedAt's at the interest rate shown; the life follows the
// minutes per cigarette that the life text uses, so the chart and the Today text agree.
ProgressPoint ProgressAt(const Quitter& quitter, const StatsSettings& settings, TDateTime moment);

enum class SeriesStep { Day, Week, Month };

// "day", "week" or "month"; none for anything else.
std::optional<SeriesStep> StepFromKey(std::string_view key);

// The moment `count` steps after from: days and weeks are exact lengths of time; months are
// counted on the calendar from `from` itself (IncMonth), so a series that starts on the 31st
// keeps to the last day of the shorter months and comes back to the 31st. None for a moment past
// the end of the calendar.
std::optional<TDateTime> StepMoment(TDateTime from, SeriesStep step, std::int64_t count);

// Visits the figures at every step from `from` up to `to`, both ends included (a step less than
// half a millisecond past `to` still counts as `to`), in time order; nothing when to lies before
// from. Visiting instead of collecting keeps a long series (a century of days) out of memory.
// An amount beyond the money range raises the error MoneySavedAt raises.
void ForEachProgressPoint(const Quitter& quitter, const StatsSettings& settings, TDateTime from,
                          TDateTime to, SeriesStep step,
                          const std::function<void(const ProgressPoint&)>& visit);

// The same figures collected.
std::vector<ProgressPoint> ProgressSeries(const Quitter& quitter, const StatsSettings& settings,
                                          TDateTime from, TDateTime to, SeriesStep step);

// The cravings of one week: those beaten and those that ended in a cigarette.
struct CravingWeek {
    TDateTime Start = 0; // midnight of the week's first day
    int Beaten = 0;
    int Smoked = 0;

    bool operator==(const CravingWeek&) const = default;
};

// The cravings logged under the name, week by week, for every week that overlaps from..to, in
// order, weeks without a craving included, each week whole (from its first midnight to the
// next week's); weeks begin on firstDayOfWeek (1 Monday to 7 Sunday), as the Journal page
// counts them.
std::vector<CravingWeek> CravingsPerWeek(const std::vector<JournalEntry>& entries,
                                         std::string_view who, TDateTime from, TDateTime to,
                                         int firstDayOfWeek);

} // namespace ashtally
