/*
 * Works out what the Progress page draws for one quitter. RangeSpan fixes the stretch of time,
 * ChartStep the spacing of points, and MakeProgressChart fills the past and future series through
 * ProgressSeries, then keeps the milestone rows, health marks and weekly cravings that fall inside
 * the span. QuitterMilestones runs the milestone rules into a fresh list of its own, on copies of
 * the quitter and the settings, so that the chart can mark rows apart from the main milestone
 * list.
 */
#include "stats/progresschart.h"

#include <algorithm>
#include <optional>

#include "stats/health.h"
#include "stats/statistics.h"

namespace ashtally {

namespace {

// Half a millisecond expressed in days: the tolerance for treating the last stepped point as
// already being at `to`.
constexpr double kHalfMillisecond = 0.5 / kMsPerDay;
// Thresholds in days, counting years of 366 days so that fifteen and a hundred real years always
// fall under them.
constexpr double kDailyUpToDays = 15 * 366;
constexpr double kWeeklyUpToDays = 100 * 366;

// The moment months calendar months away, or the calendar's end it would pass.
TDateTime MonthsAway(TDateTime moment, int months) {
    if (const std::optional<TDateTime> moved = StepMoment(moment, SeriesStep::Month, months)) {
        return *moved;
    }
    // Past either end of the calendar: a backward move stops at 1 January of year 1, and a forward
    // one at the calendar's last day, keeping the time of day.
    return months < 0 ? EncodeDate(1, 1, 1) : EncodeDate(9999, 12, 31) + TimeOf(moment);
}

TDateTime DaysAway(TDateTime moment, double days) {
    return std::min(moment + days, EncodeDate(9999, 12, 31) + 0.999988);
}

// The figures at every step from `from` up to `to`, with `to` itself as the last point.
std::vector<ProgressPoint> PointsWithEnd(const Quitter& quitter, const StatsSettings& settings,
                                         TDateTime from, TDateTime to, SeriesStep step) {
    std::vector<ProgressPoint> points = ProgressSeries(quitter, settings, from, to, step);
    // An empty series, which ProgressSeries gives when `to` lies before `from`, still gets the
    // single point at `to`.
    if (points.empty() || points.back().Moment < to - kHalfMillisecond) {
        points.push_back(ProgressAt(quitter, settings, to));
    }
    return points;
}

} // namespace

ProgressSpan RangeSpan(ProgressRange range, TDateTime quitDate, TDateTime now) {
    switch (range) {
    case ProgressRange::Month:
    case ProgressRange::Year: {
        TDateTime from = MonthsAway(now, range == ProgressRange::Month ? -1 : -12);
        // Only a quit strictly inside the month or year moves the start. A quit before it, or one
        // not yet reached, leaves the whole month or year.
        if (quitDate > from && quitDate < now) {
            from = quitDate;
        }
        return {from, now};
    }
    case ProgressRange::All:
        break;
    case ProgressRange::NextYear:
        return {now, MonthsAway(now, 12)};
    }
    // Includes a quit exactly at now: the span runs from now to a month after the quit.
    if (quitDate >= now) {
        return {now, MonthsAway(quitDate, 1)};
    }
    // Example: a quit 400 days ago adds a quarter, 100 days, which beats a month, so the span ends
    // 100 days after now. A quit 40 days ago adds only 10 days, so the month wins.
    const TDateTime ahead = std::max(MonthsAway(now, 1), DaysAway(now, (now - quitDate) / 4));
    return {quitDate, ahead};
}

SeriesStep ChartStep(const ProgressSpan& span) {
    const double days = span.To - span.From;
    if (days <= kDailyUpToDays) {
        return SeriesStep::Day;
    }
    return days <= kWeeklyUpToDays ? SeriesStep::Week : SeriesStep::Month;
}

ProgressChart MakeProgressChart(const ProgressChartInput& input) {
    const Quitter& quitter = *input.Who;
    const TDateTime now = input.Now;
    ProgressChart chart;
    chart.Span = RangeSpan(input.Range, quitter.QuitDate, now);
    chart.Step = ChartStep(chart.Span);
    const ProgressSpan& span = chart.Span;
    // Past covers From to min(now, To) and Future covers max(now, From) to To, so when now lies
    // inside the span both series have a point at now and the two lines meet.
    if (span.From < now) {
        chart.Past =
            PointsWithEnd(quitter, input.Settings, span.From, std::min(now, span.To), chart.Step);
    }
    if (span.To > now) {
        chart.Future =
            PointsWithEnd(quitter, input.Settings, std::max(now, span.From), span.To, chart.Step);
    }

    if (input.Milestones != nullptr) {
        for (const Milestone& row : *input.Milestones) {
            // Rows are matched by name alone, with both span ends included; the stable sort keeps
            // the list's own order among rows at the same moment.
            if (row.Who == quitter.Name && row.When >= span.From && row.When <= span.To) {
                chart.Milestones.push_back({row.When, row.ShortText});
            }
        }
        std::stable_sort(
            chart.Milestones.begin(), chart.Milestones.end(),
            [](const ChartMilestone& a, const ChartMilestone& b) { return a.Moment < b.Moment; });
    }

    const auto items = HealthItems();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto mark = [&](std::optional<TDateTime> moment) {
            if (moment && *moment >= span.From && *moment <= span.To) {
                chart.Health.push_back({*moment, i, *moment <= now});
            }
        };
        // Each item is marked at its earliest moment. Its latest moment is marked only when it
        // differs from the earliest and lies more than a day after it; Reached compares each
        // moment with now.
        const std::optional<TDateTime> earliest = HealthMoment(quitter.QuitDate, items[i].Earliest);
        mark(earliest);
        if (earliest && items[i].Latest != items[i].Earliest) {
            const std::optional<TDateTime> latest = HealthMoment(quitter.QuitDate, items[i].Latest);
            if (latest && *latest - *earliest > 1) {
                mark(latest);
            }
        }
    }
    std::stable_sort(
        chart.Health.begin(), chart.Health.end(),
        [](const ChartHealthMark& a, const ChartHealthMark& b) { return a.Moment < b.Moment; });

    if (input.Journal != nullptr) {
        chart.Cravings =
            CravingsPerWeek(*input.Journal, quitter.Name, span.From, span.To, input.FirstDayOfWeek);
    }
    return chart;
}

MilestoneList QuitterMilestones(const StatsContext& context, MilestoneSettings settings,
                                const Clock& clock, Quitter quitter, TDateTime from, TDateTime to) {
    // The settings arrive by value, so switching off the health rule leaves the caller's settings
    // as they were.
    settings.DoHealth = false;
    MilestoneList list;
    MilestoneRules rules(context, settings, clock, list);
    SetQuitterVariables(context, quitter);
    // AddQuitterMilestones measures the end of its window from the clock's now, so the horizon is
    // the days from now to `to`, floored at 0. Example: `to` 30 days after now gives a horizon of
    // 30.
    rules.AddQuitterMilestones(quitter, std::max(0.0, to - clock.Now()), from);
    list.Sort();
    return list;
}

} // namespace ashtally
