// The journal in the windows, offscreen: start-up to the shown main window without a journal
// and with one of 10,000 entries (the difference is what the journal adds), entering the
// Journal page, and filling its list model alone.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <memory>
#include <string>

#include "benchjournal.h"
#include "gui/benchhome.h"
#include "gui/journalmodel.h"
#include "gui/journalstore.h"
#include "gui/mainform.h"
#include "gui/pages/journalpage.h"
#include "gui/sidebar.h"

namespace {

using namespace ashtally;
using bench::BenchHome;
using bench::BenchJournal;
using bench::kJournalNow;
using bench::kJournalQuit;
using bench::RunStartUp;

// A data folder of three quitters and a journal of the given length, where the program looks.
class JournalHome : public BenchHome {
public:
    explicit JournalHome(int entries) : BenchHome(kJournalNow) {
        Write("buddies.csv", "\"Alex\",\"\",\"" + std::to_string(kJournalQuit) +
                                 "\",\"20\",\"20\",\"5\"\r\n"
                                 "\"Ann\",\"\",\"45000\",\"10\",\"20\",\"6\"\r\n"
                                 "\"Bob\",\"\",\"45100\",\"30\",\"25\",\"8\"\r\n");
        if (entries > 0) {
            WriteJournalFile(DataFolder() + "journal.csv", BenchJournal(entries), {});
        }
    }
};

// From nothing to the shown main window, and closing it again.
void BM_StartUp(benchmark::State& state) {
    RunStartUp(state, JournalHome(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_StartUp)->Arg(0)->Arg(10000)->Unit(benchmark::kMillisecond);

// Opening the Journal page: the quitter selector, the figures and the list for the user, and
// painting them.
void BM_JournalPageOpen(benchmark::State& state) {
    const JournalHome home(static_cast<int>(state.range(0)));
    const std::unique_ptr<ProgramObjects> program = home.Program();
    TMainForm form(*program);
    form.show();
    QCoreApplication::processEvents();
    auto* side = form.findChild<SideBar*>(QStringLiteral("SideBar"));
    const auto [group, index] = side->FindItem(QStringLiteral("Journal"));
    side->SelectItem(group, index);
    QCoreApplication::processEvents();
    auto* page = form.findChild<JournalPage*>(QStringLiteral("TabJournal"));
    for (auto _ : state) {
        page->Enter();
        page->repaint();
    }
}
BENCHMARK(BM_JournalPageOpen)->Arg(10000)->Unit(benchmark::kMillisecond);

// The list model alone: the user's entries of every kind, newest first.
void BM_JournalModelFill(benchmark::State& state) {
    JournalStore store;
    store.Load({}, {BenchJournal(static_cast<int>(state.range(0))), {}}, false);
    JournalModel model(store);
    for (auto _ : state) {
        model.Show("Alex", std::nullopt, 0);
        benchmark::DoNotOptimize(model.rowCount());
    }
}
BENCHMARK(BM_JournalModelFill)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
