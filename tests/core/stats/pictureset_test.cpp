#include "stats/pictureset.h"

#include <gtest/gtest.h>

#include <vector>

namespace ashtally {
namespace {

// 10:30 is an exact binary fraction of a day, so the differences below are exact too.
const TDateTime kNow = EncodeDateTime({2026, 12, 11, 10, 30, 0, 0});
constexpr double kSecond = 1.0 / 86400;
constexpr double kMonth = 30.4375;

// The month count runs from tomorrow: a boundary of k months is reached k * 30.4375 - 1 days
// after the quit.
TEST(TodayPictureSet, FollowsTheMonthsQuitCountedFromTomorrow) {
    struct Case {
        double DaysQuit; // before now; negative is a quit still ahead
        PictureSet Set;
    };
    const std::vector<Case> cases{
        {-30, PictureSet::Freedom},
        {-1 - kSecond, PictureSet::Freedom}, // not quit even by tomorrow
        {-1, PictureSet::Freedom},           // quits exactly tomorrow: 0 months
        {0, PictureSet::Freedom},
        {kMonth - 1 - kSecond, PictureSet::Freedom},
        {kMonth - 1, PictureSet::Green},
        {29.5, PictureSet::Green},
        {89, PictureSet::Green},
        {3 * kMonth - 1 - kSecond, PictureSet::Green},
        {3 * kMonth - 1, PictureSet::Bronze},
        {90.5, PictureSet::Bronze},
        {6 * kMonth - 1 - kSecond, PictureSet::Bronze},
        {6 * kMonth - 1, PictureSet::Silver},
        {334, PictureSet::Silver}, // Trunc(335 / 30.4375) = 11
        {12 * kMonth - 1 - kSecond, PictureSet::Silver},
        {12 * kMonth - 1, PictureSet::Gold},
        {365, PictureSet::Gold}, // Trunc(366 / 30.4375) = 12
        {20 * 365, PictureSet::Gold},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TodayPictureSet(kNow - c.DaysQuit, kNow), c.Set) << c.DaysQuit << " days quit";
    }
}

} // namespace
} // namespace ashtally
