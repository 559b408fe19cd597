// Ray casts and one physics step on a synthetic level of about 300 boxes.
#include <benchmark/benchmark.h>

#include "synthetic_level.h"

#include <btBulletDynamicsCommon.h>

#include "platform/core/engine.h"
#include "platform/core/type_registry.h"
#include "platform/nav/nav_agent.h"
#include "platform/nav/nav_system.h"
#include "platform/nav/register.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/register.h"

namespace {

using engine::Vec3;

// Every benchmark here builds its own Level before the timed loop, and that Level has already been
// stepped once. Two of them fire the same thousand rays, one through PhysicsWorld and one at the
// Bullet world beneath it, so their times can be set side by side. The other two move things
// inside the loop, so the upkeep that follows a move is timed too.
void build_level(engine::Scene& scene) { bench::build_synthetic_level(scene); }

struct Level {
  Level() {
    engine::register_physics_components(engine::component_registry());
    engine::register_nav_components(engine::component_registry());
    engine::install_physics(e);
    engine::install_nav(e);
    scene = &e.load_empty_scene();
    build_level(*scene);
    e.step(1.f / 60.f);
  }
  engine::Engine e;
  engine::Scene* scene;
};

Vec3 ray_direction(int i) {
  const float a = i * 0.37f;
  return glm::normalize(Vec3(std::cos(a), -0.05f, std::sin(a)));
}

void BM_Raycast1000(benchmark::State& state) {
  Level level;
  auto& world = engine::PhysicsWorld::of(*level.scene);
  int hits = 0;
  for (auto _ : state) {
    // One pass is 1000 rays, so the microseconds reported read as nanoseconds per ray.
    for (int i = 0; i < 1000; ++i) hits += world.raycast(Vec3(0.5f, 1.f, 0.5f), ray_direction(i), 50.f) ? 1 : 0;
  }
  benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_Raycast1000)->Unit(benchmark::kMicrosecond);

// The same rays straight through Bullet, for comparison.
void BM_BareBulletRaycast1000(benchmark::State& state) {
  Level level;
  auto& world = engine::PhysicsWorld::of(*level.scene).bullet();
  int hits = 0;
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) {
      // Bullet takes two end points, so the unit direction is stretched to the same reach of 50.
      const Vec3 d = ray_direction(i) * 50.f;
      const btVector3 from(0.5f, 1.f, 0.5f), to(0.5f + d.x, 1.f + d.y, 0.5f + d.z);
      // Made anew for each ray because it keeps the closest hit so far; a reused one would carry
      // the last ray's hit into the next.
      btCollisionWorld::ClosestRayResultCallback cb(from, to);
      world.rayTest(from, to, cb);
      hits += cb.hasHit();
    }
  }
  benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_BareBulletRaycast1000)->Unit(benchmark::kMicrosecond);

// The price of a level piece (a door, say) moving: the world syncs and the
// next ray renews our tree over the ~300 fixed pieces.
void BM_RaycastAfterLevelPieceMoved(benchmark::State& state) {
  Level level;
  auto& world = engine::PhysicsWorld::of(*level.scene);
  // Simply the last object in the scene's list, which must not be empty.
  engine::GameObject* door = level.scene->objects().back().get();
  int hits = 0, frame = 0;
  for (auto _ : state) {
    // Switches z between 0 and 0.1, so each pass after the first really moves the piece. The frame
    // count has gone up by the time the ray is cast: pass one uses z = 0 and ray 1.
    door->transform().set_position(Vec3(0.f, 1.f, (frame++ % 2) ? 0.1f : 0.f));
    world.sync();
    hits += world.raycast(Vec3(0.5f, 1.f, 0.5f), ray_direction(frame), 50.f) ? 1 : 0;
  }
  benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_RaycastAfterLevelPieceMoved)->Unit(benchmark::kMicrosecond);

// One physics step (and the agents' late step) with 4 character controllers,
// 3 agents and 40 trigger volumes in the level.
void BM_PhysicsStep(benchmark::State& state) {
  Level level;
  engine::Scene& s = *level.scene;
  for (int i = 0; i < 40; ++i) {
    auto& o = s.create_object("zone");
    // The zones run from x = -25 to 25.7 with gaps of 0.3, on the line z = 1.5 that the walkers
    // also follow, so walkers pass through them.
    o.transform().set_position(Vec3(-25.f + i * 1.3f, 1.f, 1.5f));
    auto& b = o.add<engine::BoxCollider>();
    b.size = Vec3(1.f, 2.f, 1.f);
    b.is_trigger = true;
  }
  std::vector<engine::CharacterController*> ccs;
  for (int i = 0; i < 4; ++i) {
    auto& o = s.create_object("walker");
    o.transform().set_position(Vec3(-20.f + i * 10.f, 0.f, 1.5f));
    auto& cc = o.add<engine::CharacterController>();
    cc.radius = 0.4f;
    cc.height = 1.8f;
    // Half the height, which puts the capsule's foot at the object's origin.
    cc.center = Vec3(0, 0.9f, 0);
    ccs.push_back(&cc);
  }
  std::vector<engine::NavAgent*> agents;
  for (int i = 0; i < 3; ++i) {
    auto& o = s.create_object("agent");
    o.transform().set_position(Vec3(-25.f, 0.f, -25.f + i * 20.f));
    agents.push_back(&o.add<engine::NavAgent>());
    // Starts at z = -25, -5 and 15 lead to goals at 25, 5 and -15, so the straight lines between
    // them all cross at the middle of the level.
    agents.back()->set_destination(Vec3(25.f, 0.f, 25.f - i * 20.f));
  }
  auto& world = engine::PhysicsWorld::of(s);
  auto& nav = engine::NavSystem::of(s);
  int frame = 0;
  for (auto _ : state) {
    // Changes sign every 120 frames: at 4/60 a frame a walker goes at most 8 units out and then
    // back, less than the 10 between neighbours. The small downward part of the move presses it to
    // the floor.
    const float dir = (frame++ / 120) % 2 ? -1.f : 1.f;
    for (auto* cc : ccs) cc->move(Vec3(dir * 4.f / 60.f, -2.f / 60.f, 0.f));
    // Called directly in place of a whole engine step, so only the controllers' moves, the physics
    // step and the agents are timed.
    world.fixed_step(1.f / 60.f);
    nav.late_step(1.f / 60.f);
  }
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
