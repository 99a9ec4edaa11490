// The Progress page, offscreen: drawing ten years of daily points for one quitter (the chart's
// series, axes, markers and bars, and painting them), as a range switch or a change of quitter
// does; and the share card.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>

#include <memory>
#include <string>

#include "gui/benchhome.h"
#include "gui/errordisplay.h"
#include "gui/maincontext.h"
#include "gui/mainform.h"
#include "gui/pages/progresspage.h"
#include "gui/programobjects.h"
#include "gui/progresschartview.h"
#include "gui/sharecarddialog.h"
#include "gui/sidebar.h"

namespace {

using namespace ashtally;

// 11 December 2026, 10:30, and a user who quit ten years before.
constexpr TDateTime kNow = 46367.4375;
constexpr TDateTime kQuit = kNow - 3652;

// One quitter, the user, who quit ten years before now.
class ProgressHome : public bench::BenchHome {
public:
    ProgressHome() : BenchHome(kNow) {
        Write("buddies.csv",
              "\"Alex\",\"\",\"" + std::to_string(kQuit) + "\",\"20\",\"20\",\"5\"\r\n");
    }
};

// The window at its designed size, on the Progress page, with everything laid out.
void ShowProgressPage(TMainForm& form) {
    form.resize(619, 427);
    form.show();
    QCoreApplication::processEvents();
    auto* side = form.findChild<SideBar*>(QStringLiteral("SideBar"));
    const auto [group, index] = side->FindItem(QStringLiteral("Progress"));
    side->SelectItem(group, index);
    QCoreApplication::processEvents();
}

// One redraw of the page at the window's designed size: the chart's data (with the milestones
// of the whole range), the series, the axes and the table model, and painting it all.
void BM_ProgressPageDraw(benchmark::State& state) {
    const ProgressHome home;
    RecordingReporter errors;
    ErrorReporter::Install(&errors);
    const std::unique_ptr<ProgramObjects> program = home.Program();
    TMainForm form(*program);
    ShowProgressPage(form);
    auto* page = form.findChild<ProgressPage*>(QStringLiteral("TabProgress"));
    for (auto _ : state) {
        page->Refresh();
        // The charts lay their items out from the event loop; then the page is painted.
        QCoreApplication::processEvents();
        page->repaint();
    }
    state.SetLabel(std::to_string(page->Data().Past.size() + page->Data().Future.size()) +
                   " points");
    ErrorReporter::Install(nullptr);
}
BENCHMARK(BM_ProgressPageDraw)->Unit(benchmark::kMillisecond);

// The chart alone, from data made once: the series, axes, markers and bars, laid out and
// painted, without working out the figures and milestones.
void BM_ProgressChartDraw(benchmark::State& state) {
    const ProgressHome home;
    RecordingReporter errors;
    ErrorReporter::Install(&errors);
    const std::unique_ptr<ProgramObjects> program = home.Program();
    TMainForm form(*program);
    ShowProgressPage(form);
    const ProgressChart data = form.findChild<ProgressPage*>(QStringLiteral("TabProgress"))->Data();
    auto* chart = form.findChild<ProgressChartView*>(QStringLiteral("ProgressChartView"));
    for (auto _ : state) {
        chart->Show(data, 1);
        QCoreApplication::processEvents();
        chart->repaint();
    }
    ErrorReporter::Install(nullptr);
}
BENCHMARK(BM_ProgressChartDraw)->Unit(benchmark::kMillisecond);

// The share card: the figures and the drawing at 1200 x 630 (over a plain background: the
// benchmark's program folder has no pictures).
void BM_ShareCard(benchmark::State& state) {
    const ProgressHome home;
    const std::unique_ptr<ProgramObjects> program = home.Program();
    TMainForm form(*program);
    for (auto _ : state) {
        const QImage card = ProgramShareCard(form.Context(), *form.User());
        benchmark::DoNotOptimize(card.constBits());
    }
}
BENCHMARK(BM_ShareCard)->Unit(benchmark::kMillisecond);

} // namespace
