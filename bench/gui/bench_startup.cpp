// The program's start with many quitters, offscreen: from nothing to the shown main window
// (reading the data folder, the first milestone rebuild, the Today page) and closing it again.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "gui/benchhome.h"

namespace {

using namespace ashtally;

// 11 December 2026, 10:30.
constexpr TDateTime kNow = 46367.4375;

// A data folder of so many quitters where the program looks: 10 to 40 a day at 5.50 to 8.50 a
// pack, quit dates spread over the three years before now.
class ManyQuittersHome : public bench::BenchHome {
public:
    explicit ManyQuittersHome(int count) : BenchHome(kNow) {
        std::string text;
        char line[160];
        for (int i = 0; i < count; ++i) {
            std::snprintf(line, sizeof line,
                          "\"Quitter number %d\",\"quitter%d@example.org\",\"%.6f\",\"%d\",\"20\","
                          "\"%d.5\"\r\n",
                          i, i, kNow - 1095.0 * (i + 0.5) / count, 10 + (i * 7) % 31, 5 + i % 4);
            text += line;
        }
        Write("buddies.csv", text);
    }
};

void BM_StartUpWithQuitters(benchmark::State& state) {
    bench::RunStartUp(state, ManyQuittersHome(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_StartUpWithQuitters)->Arg(1)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
