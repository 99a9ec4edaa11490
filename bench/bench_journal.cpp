// The journal's share of start-up and of a Today refresh: reading "journal.csv" of 10,000
// entries (beside the quitters file of the same folder, the yardstick), sorting it by quitter
// for the formula variables, the figures of the Journal page, and one Today refresh with the
// journal's variables beside one without them.
#include <benchmark/benchmark.h>

#include <string>

#include "benchjournal.h"
#include "formula/formulaparser.h"
#include "settings/datafolder.h"
#include "settings/options.h"
#include "stats/journalfigures.h"
#include "stats/statistics.h"
#include "stats/templates.h"
#include "support/tempfolder.h"
#include "util/numberedstrings.h"
#include "util/regional.h"

namespace {

using namespace ashtally;
using bench::BenchJournal;
using bench::kJournalNow;
using bench::kJournalQuit;

// A data folder with three quitters, default options and, when asked, a journal.
class BenchFolder {
public:
    explicit BenchFolder(int entries) {
        m_folder.Write("buddies.csv", "\"Alex\",\"\",\"" + std::to_string(kJournalQuit) +
                                          "\",\"20\",\"20\",\"5\"\r\n"
                                          "\"Ann\",\"\",\"45000\",\"10\",\"20\",\"6\"\r\n"
                                          "\"Bob\",\"\",\"45100\",\"30\",\"25\",\"8\"\r\n");
        if (entries > 0) {
            WriteJournalFile(m_folder.File("journal.csv"), BenchJournal(entries), {});
        }
    }
    std::string Folder() const { return m_folder.Path() + "/"; }

private:
    testing::TempFolder m_folder;
};

// The program's reading of its data folder at start, without and with a journal of
// state.range(0) entries: the difference is what the journal adds to start-up.
void BM_LoadDataFolder(benchmark::State& state) {
    const BenchFolder folder(static_cast<int>(state.range(0)));
    const RegionalSettings regional;
    for (auto _ : state) {
        TOptions options(EnglishStrings(), "/");
        DataFolderContents data =
            LoadDataFolder(folder.Folder(), options, EnglishStrings(), regional, kJournalNow);
        const JournalIndex index(data.Journal.Entries);
        benchmark::DoNotOptimize(index);
    }
}
BENCHMARK(BM_LoadDataFolder)->Arg(0)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_ReadJournal(benchmark::State& state) {
    const std::string text = JournalText(BenchJournal(static_cast<int>(state.range(0))), {});
    for (auto _ : state) {
        JournalFileContents contents = ReadJournalText(text);
        benchmark::DoNotOptimize(contents);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadJournal)->Arg(10000)->Unit(benchmark::kMillisecond);

// After each change the program writes the whole journal at once.
void BM_JournalText(benchmark::State& state) {
    const std::vector<JournalEntry> entries = BenchJournal(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::string text = JournalText(entries, {});
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_JournalText)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_JournalIndex(benchmark::State& state) {
    const std::vector<JournalEntry> entries = BenchJournal(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        JournalIndex index(entries);
        benchmark::DoNotOptimize(index);
    }
}
BENCHMARK(BM_JournalIndex)->Arg(10000)->Unit(benchmark::kMillisecond);

// The Journal page's figures for the user.
void BM_JournalFigures(benchmark::State& state) {
    const std::vector<JournalEntry> entries = BenchJournal(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        JournalFigures figures = FiguresOf(entries, "Alex", kJournalQuit, kJournalNow, 1);
        benchmark::DoNotOptimize(figures);
    }
}
BENCHMARK(BM_JournalFigures)->Arg(10000)->Unit(benchmark::kMillisecond);

// One Today refresh of the default text with a journal of state.range(0) entries (0: none at
// all): the variables are set at every refresh, so the journal must not slow it down.
void BM_TodayRefreshWithJournal(benchmark::State& state) {
    const std::vector<JournalEntry> entries = BenchJournal(static_cast<int>(state.range(0)));
    const JournalIndex index(entries);
    TFormulaParser parser;
    const RegionalSettings regional;
    const StatsContext context(parser, EnglishStrings(), regional, {},
                               state.range(0) > 0 ? &index : nullptr);
    Quitter alex;
    alex.Name = "Alex";
    alex.QuitDate = kJournalQuit;
    alex.CigPerDay = 20;
    alex.CigPerPack = 20;
    alex.CostPerPack = 50000;
    const std::string text = EnglishString(sDefaultStats);
    TDateTime now = kJournalNow;
    for (auto _ : state) {
        std::string shown = StatisticsText(context, alex, text, now);
        benchmark::DoNotOptimize(shown);
        now += 1.0 / 86400;
    }
}
BENCHMARK(BM_TodayRefreshWithJournal)->Arg(0)->Arg(10000);

} // namespace
