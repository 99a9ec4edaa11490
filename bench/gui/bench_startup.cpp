// The program's start with many quitters, offscreen: from nothing to the shown main window
// (reading the data folder, the first milestone rebuild, the Today page) and closing it again.
#include <benchmark/benchmark.h>

#include "benchquitters.h"
#include "gui/benchhome.h"

namespace {

using namespace ashtally;

// 11 December 2026, 10:30.
constexpr TDateTime kNow = 46367.4375;

// A data folder of so many quitters where the program looks.
class ManyQuittersHome : public bench::BenchHome {
public:
    explicit ManyQuittersHome(int count) : BenchHome(kNow) {
        Write("buddies.csv", bench::ManyQuittersText(count, kNow));
    }
};

void BM_StartUpWithQuitters(benchmark::State& state) {
    bench::RunStartUp(state, ManyQuittersHome(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_StartUpWithQuitters)->Arg(1)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
