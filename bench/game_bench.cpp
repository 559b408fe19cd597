// The game scene headless: loading it, and one frame of everything that runs
// in it (controllers, physics, navigation, the monster's cone, UI layout).
#include <benchmark/benchmark.h>

#include <memory>

#include "app/modules.h"
#include "app/options.h"
#include "platform/core/engine.h"
#include "platform/store/store.h"
#include "progress/progress_keys.h"

namespace {

struct GameRun {
  engine::Engine e;
  std::unique_ptr<engine::Store> store = engine::Store::open_memory();
  explicit GameRun(const char* scene) {
    app::register_all_components();
    e.assets().set_root(FD_SOURCE_DIR "/assets");
    e.set_scene_folder(FD_SOURCE_DIR "/assets/scenes");
    e.set_store(store.get());
    game::progress::create_on_first_run(*store);
    app::Options o;
    o.headless = true;
    e.edition = engine::Edition::desktop;
    app::install_services(e, o, false);
    e.load_scene_now(scene);
  }
};

void BM_GameSceneLoad(benchmark::State& state) {
  GameRun run("scene_gamePC");
  for (auto _ : state) run.e.load_scene_now("scene_gamePC");
}
BENCHMARK(BM_GameSceneLoad)->Unit(benchmark::kMillisecond);

// The load a player waits for: a fresh run, so every model, sound and picture is read too.
void BM_GameSceneFirstLoad(benchmark::State& state) {
  for (auto _ : state) {
    auto run = std::make_unique<GameRun>("scene_gamePC");
    state.PauseTiming();  // the teardown is not part of the wait
    run.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_GameSceneFirstLoad)->Unit(benchmark::kMillisecond);

void BM_GameFrameStep(benchmark::State& state) {
  GameRun run("scene_gamePC");
  for (int i = 0; i < 120; ++i) run.e.step(1 / 60.f);  // past the first frame's nav mesh build
  for (auto _ : state) run.e.step(1 / 60.f);
}
BENCHMARK(BM_GameFrameStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
