// What hostile or huge input costs now that the work has bounds: each reproduction of what once
// took seconds or gigabytes (a 616-byte formula holding 834 MB, a 128 KB formula taking 47 s, a
// 12 KB Today text taking 4 s a refresh, a 146-byte milestone template taking 1.5 s a rebuild,
// the masked span texts of a 128 KB template taking 1.7 s) must end within a fraction of a
// second, with a result or with its message. Beside them, the milestone rebuild of 1,000
// quitters and the start of 100,000 (the quitters file read, the list rebuilt), with the
// memory they hold.
//
// Counters: "ok" is 1 when the evaluation gave a result and 0 when it ended with its message;
// "held_MB" the text the evaluator held afterwards; "rss_MB" the resident memory the rebuild or
// the start added (read from /proc/self/statm, so only what stays, after the timed runs).
#include <benchmark/benchmark.h>

#include <string>
#include <unistd.h>
#include <vector>

#include "benchquitters.h"
#include "formula/formulaparser.h"
#include "settings/datafolder.h"
#include "settings/options.h"
#include "stats/milestonerules.h"
#include "stats/statistics.h"
#include "stats/templates.h"
#include "support/moments.h"
#include "support/tempfolder.h"
#include "util/clock.h"
#include "util/errors.h"
#include "util/numberedstrings.h"
#include "util/regional.h"

namespace {

using namespace ashtally;

const TDateTime kNow = testing::At(2024, 7, 20, 14, 45, 10);

double ResidentMegabytes() {
    long pages = 0;
    long resident = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) {
            resident = 0;
        }
        std::fclose(statm);
    }
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / 1e6;
}

// The text repeated with the joint between, as long as it stays within the size.
std::string Repeated(const std::string& piece, const std::string& joint, std::size_t size) {
    std::string text = piece;
    while (text.size() + joint.size() + piece.size() <= size) {
        text += joint + piece;
    }
    return text;
}

struct Evaluation {
    TFormulaParser Parser;
    RegionalSettings Regional;
    StatsContext Context{Parser, EnglishStrings(), Regional};
    Quitter Who;

    Evaluation() {
        Who.Name = "Ann";
        Who.QuitDate = kNow - 432.25;
        Who.CigPerDay = 20;
        Who.CigPerPack = 20;
        Who.CostPerPack = 50000;
    }
};

// Runs the work once per iteration; "ok" tells whether it gave a result.
template <typename Work>
void TimeBoundedWork(benchmark::State& state, Evaluation& evaluation, Work work) {
    bool ok = false;
    for (auto _ : state) {
        try {
            work();
            ok = true;
        } catch (const Exception& error) {
            ok = false;
            benchmark::DoNotOptimize(error.what());
        }
    }
    state.counters["ok"] = ok ? 1 : 0;
    state.counters["held_MB"] = static_cast<double>(evaluation.Parser.HeldBytes()) / 1e6;
}

// 616 bytes: an eight-megabyte text under about a hundred names. Shared, it is held once.
void BM_Bound616ByteFormulaOfCopies(benchmark::State& state) {
    Evaluation evaluation;
    std::string formula = "A = REPL('x', 7999999)";
    for (int i = 0; formula.size() < 600; ++i) {
        formula += "; B" + std::to_string(i) + " = A";
    }
    state.SetLabel(std::to_string(formula.size()) + " bytes");
    TimeBoundedWork(state, evaluation, [&] {
        evaluation.Parser.SetExpression(formula);
        benchmark::DoNotOptimize(evaluation.Parser.CalculateStr());
    });
}
BENCHMARK(BM_Bound616ByteFormulaOfCopies)->Unit(benchmark::kMillisecond);

// 128 KB: an eight-megabyte text copied again and again.
void BM_Bound128KBFormulaOfLongCopies(benchmark::State& state) {
    Evaluation evaluation;
    const std::string formula =
        "LEN(A = REPL('x', 7999999)) + " + Repeated("LEN(A + 'y')", " + ", 128 * 1024 - 32);
    state.SetLabel(std::to_string(formula.size()) + " bytes");
    TimeBoundedWork(state, evaluation, [&] {
        evaluation.Parser.SetExpression(formula);
        benchmark::DoNotOptimize(evaluation.Parser.Calculate());
    });
}
BENCHMARK(BM_Bound128KBFormulaOfLongCopies)->Unit(benchmark::kMillisecond);

// A 12 KB Today text of placeholders that each make and count eight megabytes, each of its own
// (the cache would answer a placeholder met before): one refresh.
void BM_Bound12KBTodayText(benchmark::State& state) {
    Evaluation evaluation;
    std::string text;
    for (int i = 0; text.size() < 12 * 1024 - 40; ++i) {
        text += "<LEN(REPL('x', 7999999)) + " + std::to_string(i) + "> ";
    }
    state.SetLabel(std::to_string(text.size()) + " bytes");
    TimeBoundedWork(state, evaluation, [&] {
        benchmark::DoNotOptimize(StatisticsText(evaluation.Context, evaluation.Who, text, kNow));
    });
}
BENCHMARK(BM_Bound12KBTodayText)->Unit(benchmark::kMillisecond);

// A 146-byte milestone template made of such placeholders, for every row of one quitter's
// rebuild.
void BM_Bound146ByteMilestoneTemplate(benchmark::State& state) {
    Evaluation evaluation;
    MilestoneSettings settings = DefaultMilestoneSettings(EnglishStrings());
    settings.DaysNum = 1;
    settings.DaysTemplate = "<LEN(REPL('ab', 3999999))> days|<LEN(REPL('cd', 3999999))> "
                            "<LEN(REPL('ef', 3999999))> <DiffInDays> <LEN(REPL('gh', 3999999))>";
    const FixedClock clock(kNow);
    Quitter* quitters[] = {&evaluation.Who};
    state.SetLabel(std::to_string(settings.DaysTemplate.size()) + " bytes");
    TimeBoundedWork(state, evaluation, [&] {
        MilestoneState milestones;
        BuildMilestones(milestones, quitters, evaluation.Context, settings, clock);
    });
}
BENCHMARK(BM_Bound146ByteMilestoneTemplate)->Unit(benchmark::kMillisecond);

// A 128 KB template of masked span texts: each replaced in one pass.
void BM_Bound128KBOfMaskedSpanTexts(benchmark::State& state) {
    Evaluation evaluation;
    const std::string text = Repeated("<spantext11100000>", ", ", 128 * 1024);
    state.SetLabel(std::to_string(text.size()) + " bytes");
    TimeBoundedWork(state, evaluation, [&] {
        benchmark::DoNotOptimize(StatisticsText(evaluation.Context, evaluation.Who, text, kNow));
    });
}
BENCHMARK(BM_Bound128KBOfMaskedSpanTexts)->Unit(benchmark::kMillisecond);

// The start of the program's core for so many quitters: the data folder read as at start,
// then the first milestone rebuild with the default rules. "rows" is what the list holds,
// "full" whether it reached its bound, "rss_MB" what all of it holds in memory.
void StartWithQuitters(benchmark::State& state, int count) {
    const testing::TempFolder folder;
    folder.Write("buddies.csv", bench::ManyQuittersText(count, kNow));
    const RegionalSettings regional;
    const FixedClock clock(kNow);
    const MilestoneSettings settings = DefaultMilestoneSettings(EnglishStrings());
    const double before = ResidentMegabytes();
    std::size_t rows = 0;
    bool full = false;
    double held = 0;
    for (auto _ : state) {
        TOptions options(EnglishStrings(), "/opt/ashtally/");
        DataFolderContents data =
            LoadDataFolder(folder.Path() + "/", options, EnglishStrings(), regional, kNow);
        std::vector<Quitter*> quitters;
        for (Quitter& quitter : data.Quitters) {
            quitters.push_back(&quitter);
        }
        TFormulaParser parser;
        const StatsContext context(parser, EnglishStrings(), regional);
        MilestoneState milestones;
        BuildMilestones(milestones, quitters, context, settings, clock);
        rows = milestones.List.Size();
        full = milestones.ListFull;
        held = ResidentMegabytes() - before;
    }
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["full"] = full ? 1 : 0;
    state.counters["rss_MB"] = held;
}

void BM_StartWith1000Quitters(benchmark::State& state) {
    StartWithQuitters(state, 1000);
}
BENCHMARK(BM_StartWith1000Quitters)->Unit(benchmark::kMillisecond);

void BM_StartWith100000Quitters(benchmark::State& state) {
    StartWithQuitters(state, 100000);
}
BENCHMARK(BM_StartWith100000Quitters)->Unit(benchmark::kMillisecond)->Iterations(1);

// The rebuild alone for 1,000 quitters, the list's memory measured while it is held.
void BM_RebuildFor1000Quitters(benchmark::State& state) {
    const testing::TempFolder folder;
    folder.Write("buddies.csv", bench::ManyQuittersText(1000, kNow));
    const RegionalSettings regional;
    const FixedClock clock(kNow);
    TOptions options(EnglishStrings(), "/opt/ashtally/");
    DataFolderContents data =
        LoadDataFolder(folder.Path() + "/", options, EnglishStrings(), regional, kNow);
    std::vector<Quitter*> quitters;
    for (Quitter& quitter : data.Quitters) {
        quitters.push_back(&quitter);
    }
    TFormulaParser parser;
    const StatsContext context(parser, EnglishStrings(), regional);
    const MilestoneSettings settings = DefaultMilestoneSettings(EnglishStrings());
    double added = 0;
    std::size_t rows = 0;
    for (auto _ : state) {
        const double before = ResidentMegabytes();
        MilestoneState milestones;
        BuildMilestones(milestones, quitters, context, settings, clock);
        rows = milestones.List.Size();
        added = ResidentMegabytes() - before;
        state.counters["steps"] = static_cast<double>(parser.StepsTaken());
    }
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["rss_MB"] = added;
}
BENCHMARK(BM_RebuildFor1000Quitters)->Unit(benchmark::kMillisecond);

} // namespace
