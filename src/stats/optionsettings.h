#pragma once

#include "stats/milestonerules.h"
#include "stats/statscontext.h"

namespace ashtally {

class TOptions;

// The one way from an option set to what the milestone rules and the statistics work with. The
// command-line companion hands in the options it loaded; the program hands in a scratch set
// into which it has copied what the Milestone Options page shows, since the rules follow the
// page while it is edited.

// The rules: each check box, step and template. A money step the money type cannot hold
// is no step at all (0), so the rule adds nothing.
MilestoneSettings MilestoneSettingsFrom(const TOptions& options);

// The minutes per cigarette and the interest rate as shown, and the minutes per cigarette as
// stored, which the life text follows.
StatsSettings StatsSettingsFrom(const TOptions& shown, const TOptions& stored);

} // namespace ashtally
