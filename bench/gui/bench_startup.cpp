// The program's start with many quitters, offscreen: from nothing to the shown main window
// (reading the data folder, the first milestone rebuild, the Today page) and closing it again.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "gui/errordisplay.h"
#include "gui/mainform.h"
#include "gui/programobjects.h"
#include "util/clock.h"
#include "util/fileio.h"
#include "util/numberedstrings.h"

namespace {

using namespace ashtally;

// 11 December 2026, 10:30.
constexpr TDateTime kNow = 46367.4375;

// A data folder of so many quitters where the program looks: 10 to 40 a day at 5.50 to 8.50 a
// pack, quit dates spread over the three years before now.
class ManyQuittersHome {
public:
    explicit ManyQuittersHome(int count) {
        qputenv("XDG_DATA_HOME", m_home.path().toUtf8());
        const std::string folder = m_home.path().toStdString() + "/Ashtally/";
        std::filesystem::create_directories(folder);
        std::string text;
        char line[160];
        for (int i = 0; i < count; ++i) {
            std::snprintf(line, sizeof line,
                          "\"Quitter number %d\",\"quitter%d@example.org\",\"%.6f\",\"%d\",\"20\","
                          "\"%d.5\"\r\n",
                          i, i, kNow - 1095.0 * (i + 0.5) / count, 10 + (i * 7) % 31, 5 + i % 4);
            text += line;
        }
        WriteFileAtomically(folder + "buddies.csv", text);
        m_program = m_home.path().toStdString() + "/program/";
    }

    std::unique_ptr<ProgramObjects> Program() const {
        return std::make_unique<ProgramObjects>(m_clock, EnglishStrings(), RegionalSettings{},
                                                m_program, m_program + "images/");
    }

private:
    QTemporaryDir m_home;
    std::string m_program;
    FixedClock m_clock{kNow};
};

void BM_StartUpWithQuitters(benchmark::State& state) {
    const ManyQuittersHome home(static_cast<int>(state.range(0)));
    RecordingReporter errors;
    ErrorReporter::Install(&errors);
    for (auto _ : state) {
        const std::unique_ptr<ProgramObjects> program = home.Program();
        TMainForm form(*program);
        form.show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(form.isVisible());
    }
    ErrorReporter::Install(nullptr);
}
BENCHMARK(BM_StartUpWithQuitters)->Arg(1)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
