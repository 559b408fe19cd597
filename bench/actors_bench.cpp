// One frame of the hunting monster with a 60-ray vision cone, its look-around
// and the agent walking in, in a level of about 300 boxes.
#include <benchmark/benchmark.h>

#include "synthetic_level.h"

#include "actors/EnemyAI.h"
#include "actors/FieldOfView.h"
#include "actors/register.h"
#include "actors/sc_gerakan_agen_mib.h"
#include "actors/sc_gerakan_monster.h"
#include "platform/anim/animator.h"
#include "platform/anim/register.h"
#include "platform/core/engine.h"
#include "platform/core/type_registry.h"
#include "platform/nav/nav_agent.h"
#include "platform/nav/register.h"
#include "platform/physics/collider.h"
#include "platform/physics/register.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/register.h"

namespace {

using engine::Vec3;

// Sets up one scene in which a monster, its vision cone, a child object that sweeps and an agent
// are all wired to the same player object, then times whole engine steps over it. The Level
// constructor does the wiring and runs one step before it sends the agent in; the timed loop then
// only steps the engine and sets the hunt flag again. The two runs differ in nothing but the ray
// count, so the gap between their times shows what the extra rays cost.
constexpr int kPlayerLayer = 8;

void build_level(engine::Scene& scene) { bench::build_synthetic_level(scene); }

struct Level {
  // The benchmark library may call the function several times to settle its iteration count, and
  // each call builds a new Level, so the registrations below have to bear repeating within one
  // process.
  explicit Level(int rays) {
    auto& r = engine::component_registry();
    engine::register_physics_components(r);
    engine::register_nav_components(r);
    engine::register_anim_components(r);
    engine::register_render_components(r);
    game::register_actors_components(r);
    engine::install_physics(e);
    engine::install_nav(e);
    scene = &e.load_empty_scene("Scene_fps_fix");
    build_level(*scene);

    auto& player = scene->create_object("Cube_penangkap_radar_berdiri");
    player.set_layer(kPlayerLayer);
    player.transform().set_position(Vec3(1.7f, 1.f, 9.f));
    auto& catcher = player.add<engine::BoxCollider>();
    catcher.size = Vec3(0.6f, 1.8f, 0.6f);
    catcher.is_trigger = true;
    // The same name goes into posisi_awal below; change both together.
    scene->create_object("rumah_monster").transform().set_position(Vec3(-25.f, 0.f, -25.f));

    auto& m = scene->create_object("monster");
    m.transform().set_position(Vec3(1.7f, 0.f, -8.f));
    monster = &m.add<game::sc_gerakan_monster>();
    monster->anim_cc_monster = &m.add<engine::Animator>();
    monster->navMeshAgent = &m.add<engine::NavAgent>();
    monster->player = &player;
    monster->posisi_awal = "rumah_monster";

    auto& cone_object = scene->create_object("FieldOfView");
    auto* cone = &cone_object.add<game::FieldOfView>();
    cone->meshFilter = &cone_object.add<engine::MeshRenderer>();
    cone->rayCount = rays;
    cone->fieldOfView = 70.f;
    cone->distance = 30.f;
    // Bit n stands for layer n: with kPlayerLayer 8 this is 1 | 256 = 257, layer 0 and the
    // player's layer, while targetMask is 256 alone. The player stands 17 units from the monster,
    // within the cone's distance of 30.
    cone->layerMask = 1 | (1 << kPlayerLayer);
    cone->targetMask = 1 << kPlayerLayer;
    cone->sc_Gerakan_Monster = monster;

    auto& sweep = scene->create_object("Enemy1", &m);
    sweep.transform().set_local_position(Vec3(0.f, 1.6f, 0.f));
    auto* ai = &sweep.add<game::EnemyAI>();
    ai->fieldOfView = cone;
    ai->target1 = &scene->create_object("target1");
    ai->target2 = &scene->create_object("target2");
    ai->player = &player;
    ai->sc_Gerakan_Monster = monster;

    auto& a = scene->create_object("agen_mib");
    a.transform().set_position(Vec3(20.f, 0.f, 20.f));
    agen = &a.add<game::sc_gerakan_agen_mib>();
    agen->anim_cc_agen_mib = &a.add<engine::Animator>();
    agen->navMeshAgent = &a.add<engine::NavAgent>();
    agen->target = &scene->create_object("tempat_agen");
    agen->Camera_cinematik = &scene->create_object("Camera_cinematik");
    agen->player = &player;
    // Keeps the first frame out of the timing and lets the scene run once before the agent's
    // methods are called. The hunt flag is set after it, so this frame cannot undo it.
    e.step(1.f / 60.f);
    agen->agen_mib_masuk();
    agen->badan_agen_muter_ke_player();
    monster->menemukan_player = true;
  }
  // Declared first, so it is built before the constructor body uses it. The pointers below own
  // nothing and are good only while this engine keeps the scene.
  engine::Engine e;
  engine::Scene* scene = nullptr;
  game::sc_gerakan_monster* monster = nullptr;
  game::sc_gerakan_agen_mib* agen = nullptr;
};

void BM_MonsterFrame(benchmark::State& state) {
  Level level(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    level.e.step(1.f / 60.f);
    // Keep the hunt going whatever the cone decides.
    level.monster->menemukan_player = true;
  }
  // Read once after the loop, so the query adds nothing to the frame time.
  benchmark::DoNotOptimize(level.monster->navMeshAgent->remaining_distance());
}
// The target is the 60-ray cone; 0 (a single ray) shows the frame without the fan.
BENCHMARK(BM_MonsterFrame)->Arg(60)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
