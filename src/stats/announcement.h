#pragma once

#include "settings/programstate.h"
#include "stats/milestone.h"
#include "util/datetime.h"

namespace ashtally {

// Whether a milestone is today's: its moment has the same day number within the year as now
// (1 for 1 January). The year is not compared; the milestone list reaches back only five days
// before its last rebuild, so no row of another year can share the number.
bool IsTodaysMilestone(const Milestone& milestone, TDateTime now);

// The milestone as the program remembers it once announced.
AnnouncedMilestone Announced(const Milestone& milestone);

// Whether the milestone is the one remembered: the same quitter, the same short text and the
// same moment (less than a millisecond apart, as the list compares moments).
bool IsAnnounced(const Milestone& milestone, const AnnouncedMilestone& lastAnnounced);

// Whether the automatic check announces the user's latest due milestone: there is one, it is
// today's, it is not the milestone announced last and not earlier than it. Each milestone is
// announced once: the list being made anew does not bring it back, nor does a restart, which
// reads the last announced one back from the program's state.
bool ShouldAnnounce(const Milestone* latestDue, const AnnouncedMilestone& lastAnnounced,
                    TDateTime now);

} // namespace ashtally
