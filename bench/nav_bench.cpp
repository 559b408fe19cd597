// Nav mesh build and path queries on a synthetic level of about 300 boxes.
#include <benchmark/benchmark.h>

#include "synthetic_level.h"

#include "platform/core/engine.h"
#include "platform/core/type_registry.h"
#include "platform/nav/nav_system.h"
#include "platform/nav/register.h"
#include "platform/physics/collider.h"
#include "platform/physics/register.h"

namespace {

using engine::Vec3;

// The synthetic level in an engine of its own.
struct Level {
  Level() {
    engine::register_physics_components(engine::component_registry());
    engine::register_nav_components(engine::component_registry());
    bench::build_synthetic_level(scene);
  }
  engine::Engine e;
  engine::Scene& scene = e.load_empty_scene();
};

void BM_NavMeshBuild(benchmark::State& state) {
  Level level;
  auto& nav = engine::NavSystem::of(level.scene);
  for (auto _ : state) {
    engine::NavSystem::forget_built_meshes();  // a first load of the level
    nav.rebuild();
  }
  state.counters["polygons"] = nav.mesh().polygon_count();
}
BENCHMARK(BM_NavMeshBuild)->Unit(benchmark::kMillisecond);

// The level loaded again in the same run (after a death): the mesh is reused.
void BM_NavMeshCachedLoad(benchmark::State& state) {
  Level level;
  auto& nav = engine::NavSystem::of(level.scene);
  nav.rebuild();
  for (auto _ : state) nav.rebuild();
  state.counters["reused"] = nav.reused();
}
BENCHMARK(BM_NavMeshCachedLoad)->Unit(benchmark::kMillisecond);

void BM_FindPathAcrossLevel(benchmark::State& state) {
  Level level;
  auto& mesh = engine::NavSystem::of(level.scene).mesh();
  size_t corners = 0;
  for (auto _ : state) corners += mesh.find_path(Vec3(-28, 0, -28), Vec3(28, 0, 28)).size();
  benchmark::DoNotOptimize(corners);
}
BENCHMARK(BM_FindPathAcrossLevel)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
