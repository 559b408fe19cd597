// A bare game scene for the player's components: physics, scene render
// settings, an in-memory store, input, and the controllers they talk to parked
// on an inactive object (their own frame steps stay out of the way).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "actors/sc_gerakan_monster.h"
#include "actors/sc_gerakan_temen.h"
#include "dialogue/sc_dialog.h"
#include "platform/core/engine.h"
#include "platform/core/type_registry.h"
#include "platform/input/input.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/register.h"
#include "platform/render/render_settings.h"
#include "platform/store/store.h"
#include "player/register.h"
#include "actors/register.h"
#include "dialogue/register.h"
#include "progress/register.h"
#include "progress/sc_aksi_player.h"

namespace uji_player {

// One step of simulated time; a delay of 0.3 s spans 18 such frames.
inline constexpr float kFrame = 1.f / 60.f;

class PlayerTest : public ::testing::Test {
 public:
  void SetUp() override {
    // A function-local static runs its initialiser once per process, so the shared registry is
    // filled by the first test and left alone by later SetUp calls.
    static const bool registered = [] {
      engine::register_physics_components(engine::component_registry());
      game::register_progress_components(engine::component_registry());
      game::register_actors_components(engine::component_registry());
      game::register_dialogue_components(engine::component_registry());
      game::register_player_components(engine::component_registry());
      return true;
    }();
    (void)registered;
    store_ = engine::Store::open_memory();
    // The engine gets a raw pointer; ownership stays with store_. The store is in place before a
    // scene loads, so components can read saved progress when they wake.
    e.set_store(store_.get());
    input = &e.services().add(std::make_unique<engine::Input>());
    engine::install_physics(e);
    // Has to be registered before the scene below is loaded, since fog() dereferences the
    // RenderSettings this hook adds to it.
    e.on_scene_created([](engine::Scene& s) { s.systems().add(std::make_unique<engine::RenderSettings>()); });
    s = &e.load_empty_scene("Scene_fps_fix");
    auto& pasif = s->create_object("pasif");
    // Switched off before the four components go on; tests reach them through the pointers below
    // and set their flags by hand.
    pasif.set_active(false);
    dialog = &pasif.add<game::sc_dialog>();
    aksi = &pasif.add<game::sc_aksi_player>();
    monster = &pasif.add<game::sc_gerakan_monster>();
    temen = &pasif.add<game::sc_gerakan_temen>();
  }

  engine::GameObject& obj(const std::string& name, engine::Vec3 at = engine::Vec3(0.f)) {
    auto& o = s->create_object(name);
    o.transform().set_position(at);
    return o;
  }
  // A box volume or wall of 1 x 2 x 1 around `at`.
  engine::GameObject& box(const std::string& name, engine::Vec3 at, bool trigger = false) {
    auto& o = obj(name, at);
    auto& b = o.add<engine::BoxCollider>();
    // A box placed at height 1 spans y = 0 to 2.
    b.size = engine::Vec3(1.f, 2.f, 1.f);
    b.is_trigger = trigger;
    return o;
  }
  bool fog() const { return engine::RenderSettings::of(*s)->fog; }
  engine::Store& store() { return *store_; }
  void frame(int n = 1) {
    for (int i = 0; i < n; ++i) e.step(kFrame);
  }

  // Members are destroyed in reverse order, so store_ has to stay declared above the engine that
  // holds its raw pointer.
  std::unique_ptr<engine::Store> store_;  // outlives the scene
  engine::Engine e;
  // Borrowed pointers filled by SetUp; the engine and its scene own the objects.
  engine::Input* input = nullptr;
  engine::Scene* s = nullptr;
  game::sc_dialog* dialog = nullptr;
  game::sc_aksi_player* aksi = nullptr;
  game::sc_gerakan_monster* monster = nullptr;
  game::sc_gerakan_temen* temen = nullptr;
};

}  // namespace uji_player
