/*
 * Decides whether the user's latest due milestone is shown automatically, by comparing it with the
 * one remembered in the program's state.
 */
#include "stats/announcement.h"

#include <cmath>

namespace ashtally {

bool IsTodaysMilestone(const Milestone& milestone, TDateTime now) {
    return DayOfTheYear(now) == DayOfTheYear(milestone.When);
}

AnnouncedMilestone Announced(const Milestone& milestone) {
    return {milestone.Who, milestone.When, milestone.ShortText};
}

bool IsAnnounced(const Milestone& milestone, const AnnouncedMilestone& lastAnnounced) {
    // The day difference is scaled to milliseconds, so moments under a millisecond apart count as
    // the same.
    return milestone.Who == lastAnnounced.Who && milestone.ShortText == lastAnnounced.ShortText &&
           std::fabs(milestone.When - lastAnnounced.When) * kMsPerDay < 1;
}

bool ShouldAnnounce(const Milestone* latestDue, const AnnouncedMilestone& lastAnnounced,
                    TDateTime now) {
    // The last test refuses a milestone a millisecond or more before the one announced last. For
    // example, one 2 ms earlier fails, since −2 is not above −1.
    return latestDue != nullptr && IsTodaysMilestone(*latestDue, now) &&
           !IsAnnounced(*latestDue, lastAnnounced) &&
           (latestDue->When - lastAnnounced.When) * kMsPerDay > -1;
}

} // namespace ashtally
