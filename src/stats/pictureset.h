#pragma once

#include <array>

#include "util/datetime.h"

namespace ashtally {

// The six picture sets, each a folder of pictures under the program's images folder.
enum class PictureSet { Assorted, Bronze, Green, Gold, Silver, Freedom };
inline constexpr std::array<const char*, 6> kPictureSetFolders{"assorted", "bronze", "green",
                                                               "gold",     "silver", "freedom"};

// The set the Today picture comes from for a quit on quitDate, seen at now. The quit is counted
// in whole months of 30.4375 days up to tomorrow, so every boundary comes a day early: 29.5
// days quit already count as one month. Not quit by tomorrow, or under one month: freedom;
// 1 or 2 months: green; 3 to 5: bronze; 6 to 11: silver; 12 or more: gold.
PictureSet TodayPictureSet(TDateTime quitDate, TDateTime now);

} // namespace ashtally
