/*
 * Works out the Today figures at one moment, along a stepped series of moments, and as craving
 * counts per week from the journal. StepMoment is the one place a moment is stepped.
 * ForEachProgressPoint asks it for step 0, 1, 2 and so on, always counting from `from`, and stops
 * at the first moment past `to` or past the calendar. ProgressSeries collects those points.
 */
#include "stats/progressseries.h"

#include <algorithm>
#include <cmath>

#include "stats/journalfigures.h"
#include "stats/statistics.h"

namespace ashtally {

namespace {

constexpr double kHalfMillisecond = 0.5 / kMsPerDay;

// The first moment after the calendar: midnight after 31 December 9999.
TDateTime CalendarEnd() {
    // A function-local static, worked out once on first use.
    static const TDateTime end = EncodeDate(9999, 12, 31) + 1;
    return end;
}

} // namespace

ProgressPoint ProgressAt(const Quitter& quitter, const StatsSettings& settings, TDateTime moment) {
    ProgressPoint point;
    point.Moment = moment;
    // The negated test also yields all-zero figures for a NaN moment, since any comparison with
    // NaN is false.
    if (!(moment > quitter.QuitDate)) {
        return point;
    }
    point.MoneySaved = MoneySavedAt(quitter, moment, settings.InterestRate);
    // Example: 10 days at 20 a day gives 200 cigarettes; at 11 stored minutes each, that is 2200
    // life minutes.
    point.Cigarettes = (moment - quitter.QuitDate) * quitter.CigPerDay;
    point.LifeMinutes = point.Cigarettes * settings.StoredMinPerCig;
    return point;
}

std::optional<SeriesStep> StepFromKey(std::string_view key) {
    if (key == "day") {
        return SeriesStep::Day;
    }
    if (key == "week") {
        return SeriesStep::Week;
    }
    if (key == "month") {
        return SeriesStep::Month;
    }
    return std::nullopt;
}

std::optional<TDateTime> StepMoment(TDateTime from, SeriesStep step, std::int64_t count) {
    if (step == SeriesStep::Month) {
        const DateTimeParts parts = DecodeDateTime(from);
        // Months are counted as year × 12 + (month − 1), and the result must lie between January
        // of year 1 (12) and December 9999 (119999). Example: March 9999 plus 10 months gives
        // 119990 + 10 = 120000, so the result is none.
        const std::int64_t month = std::int64_t{parts.Year} * 12 + (parts.Month - 1) + count;
        if (month < 12 || month > std::int64_t{9999} * 12 + 11) {
            return std::nullopt;
        }
        // After the range check, count lies within about 120000 of zero, so the int cast keeps its
        // value.
        return IncMonth(from, static_cast<int>(count));
    }
    const double days = static_cast<double>(count) * (step == SeriesStep::Week ? 7 : 1);
    const TDateTime moment = from + days;
    // The negated test also rejects a NaN moment.
    if (!(moment < CalendarEnd())) {
        return std::nullopt;
    }
    return moment;
}

void ForEachProgressPoint(const Quitter& quitter, const StatsSettings& settings, TDateTime from,
                          TDateTime to, SeriesStep step,
                          const std::function<void(const ProgressPoint&)>& visit) {
    for (std::int64_t count = 0;; ++count) {
        const std::optional<TDateTime> moment = StepMoment(from, step, count);
        // Each moment is worked out from `from` times the count, not by adding to the previous
        // moment, so day steps gather no rounding drift. The loop has no other exit, so this test
        // alone ends it.
        if (!moment || *moment > to + kHalfMillisecond) {
            return;
        }
        visit(ProgressAt(quitter, settings, *moment));
    }
}

std::vector<ProgressPoint> ProgressSeries(const Quitter& quitter, const StatsSettings& settings,
                                          TDateTime from, TDateTime to, SeriesStep step) {
    std::vector<ProgressPoint> points;
    if (to >= from && step == SeriesStep::Day) {
        // Reserves room only for day steps, capped at a million points so that a very long span
        // does not allocate everything up front.
        points.reserve(static_cast<std::size_t>(std::min(to - from, 1.0e6)) + 1);
    }
    ForEachProgressPoint(quitter, settings, from, to, step,
                         [&points](const ProgressPoint& point) { points.push_back(point); });
    return points;
}

std::vector<CravingWeek> CravingsPerWeek(const std::vector<JournalEntry>& entries,
                                         std::string_view who, TDateTime from, TDateTime to,
                                         int firstDayOfWeek) {
    std::vector<CravingWeek> weeks;
    if (to < from) {
        return weeks;
    }
    const TDateTime first = WeekStart(from, firstDayOfWeek);
    // Example: if `first` is a Monday and `to` lies 10 days after it, floor(10 / 7) + 1 gives 2
    // weeks.
    const auto count = static_cast<std::size_t>(std::floor((to - first) / 7)) + 1;
    weeks.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        weeks[i].Start = first + 7 * static_cast<double>(i);
    }
    for (const JournalEntry& entry : entries) {
        // The name must match exactly. Entries before the first week are skipped here, and entries
        // past the last week are skipped below; entries after `to` but within the last week still
        // count, because weeks are whole.
        if (entry.Kind != JournalKind::Craving || entry.Who != who || entry.Moment < first) {
            continue;
        }
        const auto week = static_cast<std::size_t>(std::floor((entry.Moment - first) / 7));
        if (week >= count) {
            continue;
        }
        (entry.Resisted ? weeks[week].Beaten : weeks[week].Smoked) += 1;
    }
    return weeks;
}

} // namespace ashtally
