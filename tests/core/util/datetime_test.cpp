/*
 * Checks the TDateTime calendar, where a moment is a double counting days from day 0, 1899-12-30,
 * and its fraction is the time of day. For negative moments the whole part counts back while the
 * fraction still runs forward, so -1.25 is 1899-12-29 06:00. Tests cover encoding and decoding
 * parts, rounding to the millisecond and the second with the carry into the next day, and
 * splitting a moment into date and time. They also cover month arithmetic, day of the year and of
 * the week, ISO text, and the EConvertError raised for impossible parts or moments outside years 1
 * to 9999.
 */
#include "util/datetime.h"
#include "util/errors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace ashtally {
namespace {

// Builds a DateTimeParts in the field order of its brace initializer; the time parts default to
// midnight.
DateTimeParts Parts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                    int ms = 0) {
    return {year, month, day, hour, minute, second, ms};
}

// Compares field by field, so a failure names the part that differs.
void ExpectParts(const DateTimeParts& expected, const DateTimeParts& actual) {
    EXPECT_EQ(expected.Year, actual.Year);
    EXPECT_EQ(expected.Month, actual.Month);
    EXPECT_EQ(expected.Day, actual.Day);
    EXPECT_EQ(expected.Hour, actual.Hour);
    EXPECT_EQ(expected.Minute, actual.Minute);
    EXPECT_EQ(expected.Second, actual.Second);
    EXPECT_EQ(expected.Millisecond, actual.Millisecond);
}

TEST(DateTime, KnownMomentsEncodeAndDecode) {
    struct Case {
        DateTimeParts Parts;
        TDateTime Moment;
    };
    // With day 0 at 1899-12-30, 1900-01-01 is day 2, 1900-02-28 is 2 + 58 = 60 and 1900-03-01 is
    // 61.
    const std::vector<Case> cases = {
        {Parts(1899, 12, 30), 0},
        {Parts(1899, 12, 30, 12), 0.5},
        {Parts(1900, 1, 1), 2},
        {Parts(1900, 2, 28), 60},
        {Parts(1900, 3, 1), 61}, // 1900 has no February 29
        {Parts(2000, 2, 29), 36585},
        {Parts(2005, 1, 1, 12), 38353.5},
        {Parts(2024, 2, 29, 18), 45351.75},
        {Parts(1970, 1, 1), 25569},
        {Parts(1, 1, 1), -693593},
        {Parts(9999, 12, 31), 2958465},
        // Before day 0 the whole part counts back and the fraction is still the time of day.
        {Parts(1899, 12, 29, 6), -1.25},
        {Parts(1600, 2, 29, 18), -109512.75},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Moment);
        EXPECT_EQ(c.Moment, EncodeDateTime(c.Parts));
        ExpectParts(c.Parts, DecodeDateTime(c.Moment));
    }
}

TEST(DateTime, EncodeDecodeRoundTripAcrossTheCalendar) {
    // Every 97th day from year 1 to 9999, each with another time of day, both sides of day 0.
    int step = 0;
    // About 37,650 steps of 97 days cover the range, so step * 7919 stays below 300 million and
    // never overflows int. The % keeps ms inside one day.
    for (double day = -693593; day <= 2958465; day += 97, ++step) {
        const int ms = (step * 7919) % 86400000;
        // For negative days the fraction is subtracted, the same form DecodeDateTime reads as a
        // time of day before day 0.
        const TDateTime moment = day >= 0 ? day + ms / kMsPerDay : day - ms / kMsPerDay;
        const DateTimeParts parts = DecodeDateTime(moment);
        // ASSERT stops at the first failing day. The millisecond of the chosen time must also come
        // back exactly.
        ASSERT_EQ(moment, EncodeDateTime(parts)) << "day " << day << " ms " << ms;
        ASSERT_EQ(ms % 1000, parts.Millisecond);
    }
}

TEST(DateTime, DecodingRoundsToTheMillisecondAndCarriesIntoTheNextDay) {
    struct Case {
        TDateTime Moment;
        DateTimeParts Parts;
    };
    const double justBeforeMidnight = 86399999.6 / kMsPerDay; // 23:59:59.9996
    // 38353 is 2005-01-01, so just before its next midnight rounds up to 2005-01-02. 2958464 is
    // 9999-12-30 and rounds into the calendar's last day.
    const std::vector<Case> cases = {
        {38353 + justBeforeMidnight, Parts(2005, 1, 2)},
        {2958464 + justBeforeMidnight, Parts(9999, 12, 31)},
        {38353 + 1234.4 / kMsPerDay, Parts(2005, 1, 1, 0, 0, 1, 234)},
        {38353 + 1234.6 / kMsPerDay, Parts(2005, 1, 1, 0, 0, 1, 235)},
        // 1899-12-29 23:59:59.9996 is midnight of the next day, 1899-12-30.
        {-1 - justBeforeMidnight, Parts(1899, 12, 30)},
        {-2 - justBeforeMidnight, Parts(1899, 12, 29)},
        // 2000-12-31 23:59:59.9996: the year changes with the day.
        {36891 + justBeforeMidnight, Parts(2001, 1, 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Moment);
        ExpectParts(c.Parts, DecodeDateTime(c.Moment));
        // Rounding to the millisecond must give the moment that re-encoding the decoded parts
        // gives, and DateOf must agree on the day after the carry.
        EXPECT_EQ(EncodeDateTime(c.Parts), RoundToMillisecond(c.Moment));
        EXPECT_EQ(EncodeDate(c.Parts.Year, c.Parts.Month, c.Parts.Day), DateOf(c.Moment));
    }
}

TEST(DateTime, DateOfAndTimeOfSplitAMoment) {
    // DateOf keeps the whole part toward zero, -1 for -1.25, and TimeOf gives the fraction counted
    // forward from it, 0.25.
    EXPECT_EQ(-1, DateOf(-1.25));
    EXPECT_EQ(0.25, TimeOf(-1.25));
    EXPECT_EQ(38353, DateOf(38353.75));
    EXPECT_EQ(0.75, TimeOf(38353.75));
    // The time of day is kept exactly, below the millisecond too.
    const TDateTime moment = 38353.123456789012;
    // For this positive moment the two halves add back to it bit for bit.
    EXPECT_EQ(moment, DateOf(moment) + TimeOf(moment));
    // A time of day that rounds up to midnight belongs to the next day.
    EXPECT_EQ(38354, DateOf(38353.9999999999));
    EXPECT_EQ(0, TimeOf(38353.9999999999));
}

TEST(DateTime, ImpossibleDatesAndTimesAreConversionErrors) {
    // Covers February 29 in years that are not leap, months 0 and 13, April 31, day 0, years 0 and
    // 10000, and each time field one past its range or negative.
    const std::vector<DateTimeParts> impossible = {
        Parts(1900, 2, 29),       Parts(2023, 2, 29),          Parts(2024, 13, 1),
        Parts(2024, 0, 1),        Parts(2024, 4, 31),          Parts(2024, 1, 0),
        Parts(0, 1, 1),           Parts(10000, 1, 1),          Parts(2024, 1, 1, 24),
        Parts(2024, 1, 1, 0, 60), Parts(2024, 1, 1, 0, 0, 60), Parts(2024, 1, 1, 0, 0, 0, 1000),
        Parts(2024, 1, 1, -1),
    };
    for (const auto& parts : impossible) {
        SCOPED_TRACE(::testing::Message()
                     << parts.Year << "-" << parts.Month << "-" << parts.Day << " " << parts.Hour
                     << ":" << parts.Minute << ":" << parts.Second << "." << parts.Millisecond);
        EXPECT_THROW(EncodeDateTime(parts), EConvertError);
    }
    EXPECT_THROW(EncodeDate(2023, 2, 29), EConvertError);
    EXPECT_THROW(EncodeTime(0, 0, 0, -1), EConvertError);
}

TEST(DateTime, MomentsOutsideTheCalendarAreConversionErrors) {
    // NaN, the infinities, huge values, one day past 9999-12-31 and a moment before year 1 are all
    // outside the calendar. So is a value so near the next midnight that it lands past the last
    // day. IncMonth rejects each of them as input too.
    for (const double moment : {std::nan(""), HUGE_VAL, -HUGE_VAL, 1e300, -1e300, 2958466.0,
                                -693594.5, 2958465.99999999999}) {
        SCOPED_TRACE(moment);
        EXPECT_THROW(DecodeDateTime(moment), EConvertError);
        EXPECT_THROW(IncMonth(moment, 1), EConvertError);
    }
    try {
        DecodeDateTime(1e300);
        FAIL();
    } catch (const EConvertError& e) {
        // The moment appears in the message in upper-case exponent form.
        EXPECT_STREQ("'1E300' is not a valid date and time", e.what());
    }
}

TEST(DateTime, LeapYearsAndMonthLengths) {
    EXPECT_FALSE(IsLeapYear(1900));
    EXPECT_TRUE(IsLeapYear(2000));
    EXPECT_TRUE(IsLeapYear(2024));
    EXPECT_FALSE(IsLeapYear(2023));
    EXPECT_FALSE(IsLeapYear(2100));
    EXPECT_EQ(29, DaysInMonth(2024, 2));
    EXPECT_EQ(28, DaysInMonth(2100, 2));
    EXPECT_EQ(31, DaysInMonth(2024, 12));
    EXPECT_EQ(30, DaysInMonth(2024, 11));
    // A month out of range gives 0 instead of an error.
    EXPECT_EQ(0, DaysInMonth(2024, 13));
}

TEST(DateTime, IncMonthClampsTheDayAndKeepsTheTimeOfDay) {
    struct Case {
        DateTimeParts From;
        int Months;
        DateTimeParts To;
    };
    // IncMonth moves by calendar months and clamps the day to the new month's length. For example,
    // 2023-08-31 plus 6 months falls in February 2024, which has 29 days, giving 2024-02-29.
    // Negative counts cross years the same way: -13 from 2024-01 lands in 2022-12.
    const std::vector<Case> cases = {
        {Parts(2023, 1, 31), 1, Parts(2023, 2, 28)},
        {Parts(2024, 1, 31), 1, Parts(2024, 2, 29)},
        {Parts(2023, 8, 31, 12), 6, Parts(2024, 2, 29, 12)},
        {Parts(2022, 8, 31, 12), 6, Parts(2023, 2, 28, 12)},
        {Parts(2024, 3, 31), -1, Parts(2024, 2, 29)},
        {Parts(2024, 1, 15, 13, 45, 30, 250), -1, Parts(2023, 12, 15, 13, 45, 30, 250)},
        {Parts(2024, 1, 31, 23, 59, 59, 999), 1, Parts(2024, 2, 29, 23, 59, 59, 999)},
        {Parts(2024, 2, 29), 12, Parts(2025, 2, 28)},
        {Parts(2024, 2, 29), 48, Parts(2028, 2, 29)},
        {Parts(2024, 5, 31), -15, Parts(2023, 2, 28)},
        {Parts(2024, 12, 1), 1, Parts(2025, 1, 1)},
        {Parts(2024, 1, 1), -1, Parts(2023, 12, 1)},
        {Parts(2024, 1, 1), -12, Parts(2023, 1, 1)},
        {Parts(2024, 1, 1), -13, Parts(2022, 12, 1)},
        // Across day 0, where the sign of the moment changes but the time of day must not.
        {Parts(1899, 12, 29, 6), 1, Parts(1900, 1, 29, 6)},
        {Parts(1900, 1, 29, 6), -1, Parts(1899, 12, 29, 6)},
        {Parts(1900, 1, 30, 18), -1, Parts(1899, 12, 30, 18)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.From.Year << "-" << c.From.Month << "-" << c.From.Day
                                          << " + " << c.Months);
        // The result must equal the encoded target exactly, time of day included, not only in its
        // decoded parts.
        const TDateTime moved = IncMonth(EncodeDateTime(c.From), c.Months);
        ExpectParts(c.To, DecodeDateTime(moved));
        EXPECT_EQ(EncodeDateTime(c.To), moved);
    }
}

TEST(DateTime, IncMonthKeepsTheExactTimeOfDayAndRefusesToLeaveTheCalendar) {
    const TDateTime moment = 38353.123456789012;
    // Zero months returns the moment unchanged, and the time of day survives other moves to the
    // last bit. A move past 9999-12 or before 0001-01, or by the extreme int counts, throws.
    EXPECT_EQ(moment, IncMonth(moment, 0));
    EXPECT_EQ(TimeOf(moment), TimeOf(IncMonth(moment, 7)));
    EXPECT_THROW(IncMonth(EncodeDate(9999, 12, 1), 1), EConvertError);
    EXPECT_THROW(IncMonth(EncodeDate(1, 1, 31), -1), EConvertError);
    EXPECT_THROW(IncMonth(EncodeDate(2024, 1, 1), 2147483647), EConvertError);
    EXPECT_THROW(IncMonth(EncodeDate(2024, 1, 1), -2147483647 - 1), EConvertError);
}

TEST(DateTime, DayOfTheYear) {
    struct Case {
        TDateTime Moment;
        int Day;
    };
    // 2023-03-01 is 31 + 28 + 1 = 60, and 1899-12-29 is day 365 - 2 = 363 of a year that is not
    // leap.
    const std::vector<Case> cases = {
        {EncodeDate(2024, 1, 1), 1},
        {EncodeDate(2024, 3, 1) + 0.75, 61},
        {EncodeDate(2023, 3, 1), 60},
        {EncodeDate(2023, 12, 31), 365},
        {EncodeDate(2024, 12, 31), 366},
        {EncodeDate(2023, 12, 31) + 86399999.6 / kMsPerDay, 1}, // rounds into 2024-01-01
        {-1.25, 363},                                           // 1899-12-29
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Moment);
        EXPECT_EQ(c.Day, DayOfTheYear(c.Moment));
    }
}

// The data files and the command-line companion write moments to the second: rounded, the
// carry into the next day included, and read back only in the one exact form.
TEST(DateTime, MomentsAsIsoTextToTheSecond) {
    struct Case {
        TDateTime Moment;
        const char* Text;
        TDateTime Rounded;
    };
    // Each case gives a moment, its text, and the moment rounded to the second, which parsing the
    // text must give back. .499 rounds down, .501 rounds up, and 23:59:59.800 on 2026-12-31
    // carries into 2027.
    const std::vector<Case> cases = {
        {EncodeDateTime(Parts(2026, 12, 7, 8, 5, 9)), "2026-12-07T08:05:09",
         EncodeDateTime(Parts(2026, 12, 7, 8, 5, 9))},
        {EncodeDateTime(Parts(2026, 12, 7, 8, 5, 9, 499)), "2026-12-07T08:05:09",
         EncodeDateTime(Parts(2026, 12, 7, 8, 5, 9))},
        {EncodeDateTime(Parts(2026, 12, 7, 8, 5, 9, 501)), "2026-12-07T08:05:10",
         EncodeDateTime(Parts(2026, 12, 7, 8, 5, 10))},
        {EncodeDateTime(Parts(2026, 12, 31, 23, 59, 59, 800)), "2027-01-01T00:00:00",
         EncodeDate(2027, 1, 1)},
        {EncodeDate(1, 1, 1), "0001-01-01T00:00:00", EncodeDate(1, 1, 1)},
        // The calendar's last day has no midnight after it.
        {EncodeDateTime(Parts(9999, 12, 31, 23, 59, 59, 600)), "9999-12-31T23:59:59",
         EncodeDateTime(Parts(9999, 12, 31, 23, 59, 59))},
        {-1.25, "1899-12-29T06:00:00", -1.25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(IsoMomentText(c.Moment), c.Text);
        EXPECT_EQ(RoundToSecond(c.Moment), c.Rounded);
        EXPECT_EQ(ParseIsoMoment(c.Text), c.Rounded);
    }
    // Only the exact YYYY-MM-DDTHH:MM:SS form is read: no missing time, space separator, zone
    // suffix or leading blank. The date and time must also exist, and year 0000 is refused.
    for (const char* bad : {"", "2026-12-07", "2026-12-07 08:05:09", "2026-12-07T08:05:09Z",
                            " 2026-12-07T08:05:09", "2026-02-29T00:00:00", "2026-12-07T24:00:00",
                            "2026-1x-07T08:05:09", "0000-01-01T00:00:00"}) {
        SCOPED_TRACE(bad);
        try {
            ParseIsoMoment(bad);
            ADD_FAILURE() << "read as a moment";
        } catch (const EConvertError& error) {
            // The message quotes the input as given, an empty one included.
            EXPECT_EQ(error.what(),
                      "'" + std::string(bad) + "' is not a valid moment (YYYY-MM-DDTHH:MM:SS)");
        }
    }
    // 1e9 days lies far past year 9999, so there is no text to write.
    EXPECT_THROW(IsoMomentText(1e9), EConvertError);
}

TEST(DateTime, DayOfTheWeek) {
    // Days run from 1 for Monday to 7 for Sunday. The last second of 2026-12-13 is still Sunday,
    // and 0001-01-01 is a Monday.
    EXPECT_EQ(DayOfTheWeek(0), 6);                       // 1899-12-30, a Saturday
    EXPECT_EQ(DayOfTheWeek(-1.25), 5);                   // the Friday before
    EXPECT_EQ(DayOfTheWeek(EncodeDate(2026, 12, 7)), 1); // a Monday
    EXPECT_EQ(DayOfTheWeek(EncodeDateTime(Parts(2026, 12, 13, 23, 59, 59))), 7);
    EXPECT_EQ(DayOfTheWeek(EncodeDate(1, 1, 1)), 1);
}

} // namespace
} // namespace ashtally
