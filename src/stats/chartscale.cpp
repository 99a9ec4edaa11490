/*
 * Picks chart axis ticks. ValueTicks lays values on a 1, 2, 5 × 10ⁿ step. MakeDateTicks tries
 * steps from one day up to 1000 years and takes the first whose count fits maxTicks. It then
 * places the moments at day, week-start or month boundaries, and years are handled as runs of
 * twelve months.
 */
#include "stats/chartscale.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "stats/journalfigures.h"

namespace ashtally {

namespace {

constexpr int kFirstYear = 1;
constexpr int kLastYear = 9999;

// The month count of a moment, from January of the year 0.
std::int64_t MonthIndex(TDateTime moment) {
    // For example, March 2024 gives 2024 × 12 + 2 = 24290.
    const DateTimeParts parts = DecodeDateTime(moment);
    return std::int64_t{parts.Year} * 12 + parts.Month - 1;
}

TDateTime FirstOfMonth(std::int64_t monthIndex) {
    // This is the inverse of MonthIndex: 24290 / 12 = 2024 and 24290 % 12 = 2, so it gives 1 March
    // 2024.
    return EncodeDate(static_cast<int>(monthIndex / 12), static_cast<int>(monthIndex % 12) + 1, 1);
}

// The moments of labels every `every` months (a year is 12), from the first month boundary at or
// after from whose index is a multiple of every, up to to.
std::vector<TDateTime> MonthMoments(TDateTime from, TDateTime to, std::int64_t every) {
    std::vector<TDateTime> moments;
    std::int64_t month = MonthIndex(from);
    // A from that is not exactly on the first of its month starts the labels at the next month.
    if (FirstOfMonth(month) < from) {
        ++month;
    }
    // This rounds up to a multiple of every. With 24290 and every = 12 it gives 24300, which is
    // January 2025, so year labels fall in January of years that are multiples of the year step.
    month = (month + every - 1) / every * every;
    // Months past December 9999 end the loop and months before year 1 are skipped, so FirstOfMonth
    // only ever gets calendar years.
    for (; month <= std::int64_t{kLastYear} * 12 + 11; month += every) {
        if (month < std::int64_t{kFirstYear} * 12) {
            continue;
        }
        const TDateTime moment = FirstOfMonth(month);
        if (moment > to) {
            break;
        }
        moments.push_back(moment);
    }
    return moments;
}

std::vector<TDateTime> DayMoments(TDateTime start, TDateTime from, TDateTime to, double every) {
    std::vector<TDateTime> moments;
    for (std::int64_t step = 0;; ++step) {
        // Each moment is computed from start rather than added on step by step, so no rounding
        // builds up over many steps.
        const TDateTime moment = start + static_cast<double>(step) * every;
        if (moment > to) {
            break;
        }
        if (moment >= from) {
            moments.push_back(moment);
        }
    }
    return moments;
}

} // namespace

std::vector<double> ValueTicks(double low, double high, int maxTicks) {
    maxTicks = std::max(maxTicks, 1);
    // A range beyond the doubles (or no range) gets one step from its low end: the ticks then
    // stay finite and few whatever the values.
    if (!(high > low) || !std::isfinite(high - low)) {
        return {low, low + 1};
    }
    // An example: low 0, high 37 and maxTicks 5 give rough 7.4 and power 1. Factors 1, 2 and 5
    // fall short, so the step is 10, and the ticks are 0, 10, 20, 30, 40.
    const double rough = (high - low) / maxTicks;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    double step = power * 10;
    for (const double factor : {1.0, 2.0, 5.0, 10.0}) {
        // The tolerance lets a rough value that is a hair above a nice step, through rounding,
        // still take that step.
        if (power * factor >= rough * (1 - 1e-9)) {
            step = power * factor;
            break;
        }
    }
    // The floor and ceiling make the ticks enclose the range. The 1e-9 keeps a high sitting on a
    // multiple, less rounding noise, from getting one tick more.
    const auto first = static_cast<std::int64_t>(std::floor(low / step));
    const auto last = static_cast<std::int64_t>(std::ceil(high / step - 1e-9));
    std::vector<double> ticks;
    for (std::int64_t i = first; i <= last; ++i) {
        ticks.push_back(static_cast<double>(i) * step);
    }
    return ticks;
}

DateTicks MakeDateTicks(TDateTime from, TDateTime to, int maxTicks, int firstDayOfWeek) {
    maxTicks = std::max(maxTicks, 1);
    // A reversed range counts as zero days, which the first choice always fits.
    const double days = std::max(to - from, 0.0);
    struct Choice {
        DateTickUnit Unit;
        int Every;
        double Days; // about how long one step is
    };
    static constexpr std::array kChoices{
        Choice{DateTickUnit::Day, 1, 1},         Choice{DateTickUnit::Day, 2, 2},
        Choice{DateTickUnit::Week, 1, 7},        Choice{DateTickUnit::Week, 2, 14},
        Choice{DateTickUnit::Month, 1, 30.44},   Choice{DateTickUnit::Month, 2, 60.88},
        Choice{DateTickUnit::Month, 3, 91.31},   Choice{DateTickUnit::Month, 6, 182.6},
        Choice{DateTickUnit::Year, 1, 365.25},   Choice{DateTickUnit::Year, 2, 730.5},
        Choice{DateTickUnit::Year, 5, 1826.25},  Choice{DateTickUnit::Year, 10, 3652.5},
        Choice{DateTickUnit::Year, 20, 7305},    Choice{DateTickUnit::Year, 50, 18262.5},
        Choice{DateTickUnit::Year, 100, 36525},  Choice{DateTickUnit::Year, 200, 73050},
        Choice{DateTickUnit::Year, 500, 182625}, Choice{DateTickUnit::Year, 1000, 365250},
    };
    Choice chosen = kChoices.back();
    for (const Choice& choice : kChoices) {
        // An example: 90 days with maxTicks 6. Days give 90, two days 45, weeks 12.9 and two weeks
        // 6.4, all too many; months give 2.96, so the step is one month.
        if (days / choice.Days <= maxTicks) {
            chosen = choice;
            break;
        }
    }
    DateTicks ticks;
    ticks.Unit = chosen.Unit;
    ticks.Every = chosen.Every;
    switch (chosen.Unit) {
    case DateTickUnit::Day:
        // Day ticks start at the first midnight at or after from.
        ticks.Moments = DayMoments(std::ceil(from), from, to, chosen.Every);
        break;
    case DateTickUnit::Week: {
        TDateTime start = WeekStart(from, firstDayOfWeek);
        // A week start before from moves a week on, so no tick lies left of the range.
        if (start < from) {
            start += 7;
        }
        ticks.Moments = DayMoments(start, from, to, 7.0 * chosen.Every);
        break;
    }
    case DateTickUnit::Month:
        ticks.Moments = MonthMoments(from, to, chosen.Every);
        break;
    case DateTickUnit::Year:
        ticks.Moments = MonthMoments(from, to, std::int64_t{12} * chosen.Every);
        break;
    }
    return ticks;
}

} // namespace ashtally
