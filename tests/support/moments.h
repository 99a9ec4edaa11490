#pragma once

#include "util/datetime.h"

namespace ashtally::testing {

// A moment of local wall-clock time written as a date, for fixed clocks and quit dates.
inline TDateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                    int millisecond = 0) {
    return EncodeDateTime({year, month, day, hour, minute, second, millisecond});
}

} // namespace ashtally::testing
