#pragma once

#include <vector>

#include "util/datetime.h"

namespace ashtally {

// Where a chart's axes put their labels: round numbers, and dates at the start of a day, week,
// month or year, so that the labels read at a glance.

// Round values from low (or the round value just below it) to the round value at or above high,
// in steps of 1, 2 or 5 times a power of ten, chosen so that there are at most maxTicks steps.
// A range of nothing (high not above low) gets one step of 1 above low.
std::vector<double> ValueTicks(double low, double high, int maxTicks);

enum class DateTickUnit { Day, Week, Month, Year };

struct DateTicks {
    DateTickUnit Unit = DateTickUnit::Day;
    int Every = 1; // so many units from one label to the next
    std::vector<TDateTime> Moments;
};

// The labels of a time axis from `from` to `to`: every 1 or 2 days, every 1 or 2 weeks (from the
// week's first day, 1 Monday to 7 Sunday), every 1, 2, 3 or 6 months (from the first of the
// month) or every 1, 2 or 5 times a power of ten years (from the first of January), the finest
// that needs at most maxTicks labels. Only the moments inside from..to are given.
DateTicks MakeDateTicks(TDateTime from, TDateTime to, int maxTicks, int firstDayOfWeek);

} // namespace ashtally
