// The playtest bot's headless run, timed from the outside: how many times
// faster than real time the whole game steps with the bot at the controls.
// Target: a full ending-1 run in at most 2 s of wall time (>= 300x real time).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/program.h"

namespace {

// The stretch of ending 1 the bot plays through today: the menu, the first half
// of the freezer, the corpses, all three ice blocks, fuses 1 and 2, into the
// secret room (250 s of game time).
constexpr double kGameSeconds = 250.0;

void BM_AutoplayEnding1Stretch(benchmark::State& state) {
  std::vector<std::string> args = {"first-day", "--headless", "--memory-store", "--seed", "1", "--edition",
                                   "desktop", "--autoplay", "ending1", "--max-seconds", std::to_string(kGameSeconds)};
  for (auto _ : state) {
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    benchmark::DoNotOptimize(app::run_program(static_cast<int>(argv.size()), argv.data()));
  }
  state.counters["times_real_time"] =
      benchmark::Counter(kGameSeconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_AutoplayEnding1Stretch)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
