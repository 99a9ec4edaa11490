// The Progress page's figures: ten years of daily points for one quitter (the series alone,
// and the whole of the chart's data with its markers and weeks), against a plain loop that
// fills as many points with nothing worked out.
#include <benchmark/benchmark.h>

#include <vector>

#include "stats/progresschart.h"
#include "stats/progressseries.h"
#include "support/moments.h"

namespace {

using namespace ashtally;
using ashtally::testing::At;

Quitter TenYearsQuit() {
    Quitter q;
    q.Name = "Ann";
    q.QuitDate = At(2016, 12, 11, 10, 30);
    q.CigPerDay = 20;
    q.CigPerPack = 20;
    q.CostPerPack = 50000;
    return q;
}

const TDateTime kNow = At(2026, 12, 11, 10, 30);

// 3,653 points: money with interest, cigarettes and life at each day from the quit to now.
void BM_TenYearsSeries(benchmark::State& state) {
    const Quitter q = TenYearsQuit();
    for (auto _ : state) {
        std::vector<ProgressPoint> points =
            ProgressSeries(q, StatsSettings{}, q.QuitDate, kNow, SeriesStep::Day);
        benchmark::DoNotOptimize(points.data());
    }
    state.SetLabel("3653 points");
}
BENCHMARK(BM_TenYearsSeries)->Unit(benchmark::kMicrosecond);

// The yardstick: as many points pushed with their moment alone.
void BM_TenYearsPlainLoop(benchmark::State& state) {
    const Quitter q = TenYearsQuit();
    for (auto _ : state) {
        std::vector<ProgressPoint> points;
        for (TDateTime moment = q.QuitDate; moment <= kNow; moment += 1) {
            points.push_back({moment, 0, 0, 0});
        }
        benchmark::DoNotOptimize(points.data());
    }
}
BENCHMARK(BM_TenYearsPlainLoop)->Unit(benchmark::kMicrosecond);

// All of the chart: ten years to now and two and a half ahead, the recovery's steps and the
// weeks of a journal of 2,000 cravings.
void BM_TenYearsChartData(benchmark::State& state) {
    const Quitter q = TenYearsQuit();
    std::vector<JournalEntry> journal(2000);
    for (std::size_t i = 0; i < journal.size(); ++i) {
        journal[i].Who = "Ann";
        journal[i].Moment = q.QuitDate + static_cast<double>(i) * 1.8;
        journal[i].Resisted = i % 5 != 0;
    }
    const MilestoneList milestones;
    ProgressChartInput input;
    input.Who = &q;
    input.Now = kNow;
    input.Milestones = &milestones;
    input.Journal = &journal;
    for (auto _ : state) {
        ProgressChart chart = MakeProgressChart(input);
        benchmark::DoNotOptimize(chart.Past.data());
    }
}
BENCHMARK(BM_TenYearsChartData)->Unit(benchmark::kMicrosecond);

} // namespace
