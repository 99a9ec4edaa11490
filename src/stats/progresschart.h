#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "settings/journalfile.h"
#include "stats/milestonelist.h"
#include "stats/milestonerules.h"
#include "stats/progressseries.h"
#include "stats/statscontext.h"
#include "util/clock.h"
#include "util/datetime.h"
#include "util/quitter.h"

namespace ashtally {

// What the Progress page draws for one quitter, worked out without a window: the figures from
// the start of the chosen range to now and on into the future, the quitter's milestones and the
// steps of the body's recovery as markers on the time axis, and the cravings week by week.

enum class ProgressRange { Month, Year, All, NextYear };

struct ProgressSpan {
    TDateTime From = 0;
    TDateTime To = 0;
};

// The stretch of time a range shows at the moment now:
//   Month     the month up to now, and Year the year up to now, neither reaching back before a
//             quit that lies inside it;
//   All       from the quit to now, and on past now by a quarter of that time (a month at
//             least), so that the way ahead shows too; for a quit still ahead, from now to a
//             month past the quit;
//   NextYear  from now to a year later.
// The calendar bounds every end.
ProgressSpan RangeSpan(ProgressRange range, TDateTime quitDate, TDateTime now);

// The steps a chart of the span takes: days up to fifteen years, so that all of a ten-year quit
// with the way ahead is drawn day by day; weeks up to a hundred years; months beyond.
SeriesStep ChartStep(const ProgressSpan& span);

// A milestone on the time axis, with its short text for the pointer's hover.
struct ChartMilestone {
    TDateTime Moment = 0;
    std::string Text;
};

// A step of the body's recovery on the time axis: at its earliest time, and at its latest too
// where the sources give a later one, as the health milestones are.
struct ChartHealthMark {
    TDateTime Moment = 0;
    std::size_t Item = 0; // its place in HealthItems
    bool Reached = false; // the moment has come
};

struct ProgressChart {
    ProgressSpan Span;
    SeriesStep Step = SeriesStep::Day;
    // The figures from the start of the span up to now (the last point at now itself, so the
    // line ends where the quitter stands) and from now on to the end of the span (the first
    // point at now again, so that the two lines meet). Either is empty when the span lies
    // wholly on the other side of now.
    std::vector<ProgressPoint> Past;
    std::vector<ProgressPoint> Future;
    std::vector<ChartMilestone> Milestones; // inside the span, in time order
    std::vector<ChartHealthMark> Health;    // inside the span, in time order
    std::vector<CravingWeek> Cravings;      // every week that overlaps the span
};

struct ProgressChartInput {
    const Quitter* Who = nullptr;
    StatsSettings Settings;
    ProgressRange Range = ProgressRange::All;
    TDateTime Now = 0;
    // The milestone rows to mark (those of the quitter's name are taken); none marks none.
    const MilestoneList* Milestones = nullptr;
    // The journal whose cravings are counted; none counts none.
    const std::vector<JournalEntry>* Journal = nullptr;
    int FirstDayOfWeek = 1;
};

ProgressChart MakeProgressChart(const ProgressChartInput& input);

// The quitter's milestones by the rules' settings from `from` up to `to` (the first 72 hours only
// around the clock's now, as the milestone list has them), the health rules aside: the chart
// shows the recovery in a band of its own. Expands the rules' templates with the context's
// evaluator, which it leaves set for the quitter; an error of an expansion goes on to the caller.
MilestoneList QuitterMilestones(const StatsContext& context, MilestoneSettings settings,
                                const Clock& clock, Quitter quitter, TDateTime from, TDateTime to);

} // namespace ashtally
