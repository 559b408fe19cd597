// Engine core figures: an empty frame, many live timed sequences, delayed calls.
#include <benchmark/benchmark.h>

#include "platform/core/engine.h"
#include "platform/core/type_registry.h"

namespace {

// Both benchmarks build their scene before the timed loop, then time one thing per pass: a whole
// step over ten components that add no code of their own, or the scene's sequence runner alone.
class Idle : public engine::Component {};

class Waiter : public engine::Component {
 public:
  engine::Sequence forever() {
    // At 1/60 per pass a wait of 1000 lasts about 60,000 passes, and the loop then waits again
    // instead of finishing, so the number of live sequences holds.
    for (;;) co_await engine::wait(1000.0);
  }
};

void EmptyFrameStep(benchmark::State& state) {
  engine::Engine e;
  auto& s = e.load_empty_scene();
  for (int i = 0; i < 10; ++i) s.create_object("o").add<Idle>();
  for (auto _ : state) e.step(1 / 60.f);
}
BENCHMARK(EmptyFrameStep);

void TenThousandLiveSequences(benchmark::State& state) {
  engine::Engine e;
  auto& s = e.load_empty_scene();
  auto& w = s.create_object("o").add<Waiter>();
  for (int i = 0; i < 10000; ++i) w.start_sequence(w.forever());
  e.step(1 / 60.f);
  for (auto _ : state) s.run_sequences(1 / 60.0);
  state.counters["sequences"] = static_cast<double>(s.sequence_count());
}
BENCHMARK(TenThousandLiveSequences)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
