#include "stats/announcement.h"

namespace ashtally {

bool IsTodaysMilestone(const Milestone& milestone, TDateTime now) {
    return DayOfTheYear(now) == DayOfTheYear(milestone.When);
}

bool ShouldAnnounce(const Milestone* latestDue, TDateTime lastAnnounced, TDateTime now) {
    return latestDue != nullptr && latestDue->When > lastAnnounced &&
           IsTodaysMilestone(*latestDue, now);
}

} // namespace ashtally
