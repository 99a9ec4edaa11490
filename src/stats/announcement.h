#pragma once

#include "stats/milestone.h"
#include "util/datetime.h"

namespace ashtally {

// Whether a milestone is today's: its moment has the same day number within the year as now
// (1 for 1 January). The year is not compared; the milestone list reaches back only five days
// before its last rebuild, so no row of another year can share the number.
bool IsTodaysMilestone(const Milestone& milestone, TDateTime now);

// Whether the automatic check announces the user's latest due milestone: there is one, it is
// today's, and it is later than the milestone announced last (lastAnnounced, which every
// rebuild of the list sets back to 0, so each milestone is announced once per rebuild).
bool ShouldAnnounce(const Milestone* latestDue, TDateTime lastAnnounced, TDateTime now);

} // namespace ashtally
