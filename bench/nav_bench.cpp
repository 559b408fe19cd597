// Nav mesh build and path queries on a synthetic level of about 300 boxes.
#include <benchmark/benchmark.h>

#include "platform/core/engine.h"
#include "platform/core/type_registry.h"
#include "platform/nav/nav_system.h"
#include "platform/nav/register.h"
#include "platform/physics/collider.h"
#include "platform/physics/register.h"

namespace {

using engine::Vec3;

void build_level(engine::Scene& scene) {
  auto add = [&](Vec3 pos, Vec3 size) {
    auto& o = scene.create_object("box");
    o.transform().set_position(pos);
    o.add<engine::BoxCollider>().size = size;
  };
  add(Vec3(0, -0.5f, 0), Vec3(60, 1, 60));
  for (int i = 0; i < 299; ++i) {
    const float x = -27.f + (i % 17) * 3.3f, z = -27.f + (i / 17) * 3.1f;
    add(Vec3(x, 1.f, z), Vec3(0.8f + (i % 3) * 0.3f, 2.f, 0.8f + (i % 5) * 0.2f));
  }
}

void BM_NavMeshBuild(benchmark::State& state) {
  engine::register_physics_components(engine::component_registry());
  engine::register_nav_components(engine::component_registry());
  engine::Engine e;
  auto& scene = e.load_empty_scene();
  build_level(scene);
  auto& nav = engine::NavSystem::of(scene);
  for (auto _ : state) nav.rebuild();
  state.counters["polygons"] = nav.mesh().polygon_count();
}
BENCHMARK(BM_NavMeshBuild)->Unit(benchmark::kMillisecond);

void BM_FindPathAcrossLevel(benchmark::State& state) {
  engine::register_physics_components(engine::component_registry());
  engine::Engine e;
  auto& scene = e.load_empty_scene();
  build_level(scene);
  auto& mesh = engine::NavSystem::of(scene).mesh();
  size_t corners = 0;
  for (auto _ : state) corners += mesh.find_path(Vec3(-28, 0, -28), Vec3(28, 0, 28)).size();
  benchmark::DoNotOptimize(corners);
}
BENCHMARK(BM_FindPathAcrossLevel)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
