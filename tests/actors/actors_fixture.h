// A bare game scene for the characters: physics and navigation, an in-memory
// store, the component classes registered, and helpers to make the monster's
// parts (animator, the three looping sounds, the navigation agent).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "actors/register.h"
#include "actors/sc_gerakan_monster.h"
#include "dialogue/register.h"
#include "frontend/register.h"
#include "platform/anim/animator.h"
#include "platform/anim/register.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/register.h"
#include "platform/core/engine.h"
#include "platform/core/type_registry.h"
#include "platform/nav/nav_agent.h"
#include "platform/nav/register.h"
#include "platform/physics/collider.h"
#include "platform/physics/register.h"
#include "platform/store/store.h"

namespace uji_aktor {

inline constexpr float kFrame = 1.f / 60.f;

class AktorTest : public ::testing::Test {
 public:
  void SetUp() override {
    static const bool registered = [] {
      auto& r = engine::component_registry();
      engine::register_physics_components(r);
      engine::register_nav_components(r);
      engine::register_anim_components(r);
      engine::register_audio_components(r);
      game::register_actors_components(r);
      game::register_dialogue_components(r);
      game::register_frontend_components(r);
      return true;
    }();
    (void)registered;
    clip_.samples.assign(44100, 0);  // one second
    store_ = engine::Store::open_memory();
    e.set_store(store_.get());
    engine::install_physics(e);
    engine::install_nav(e);
    s = &e.load_empty_scene("Scene_fps_fix");
  }

  engine::GameObject& obj(const std::string& name, engine::Vec3 at = engine::Vec3(0.f)) {
    auto& o = s->create_object(name);
    o.transform().set_position(at);
    return o;
  }
  // A solid box (wall, floor) centred at `at`.
  engine::GameObject& wall(const std::string& name, engine::Vec3 at, engine::Vec3 size) {
    auto& o = obj(name, at);
    o.add<engine::BoxCollider>().size = size;
    return o;
  }
  // A looping sound that is heard from the start.
  engine::AudioSource* loop_sound(engine::GameObject& on) {
    auto& src = on.add<engine::AudioSource>();
    src.clip = &clip_;
    src.loop = true;
    return &src;
  }
  // A monster of a given edition, made in code as a scene file would make it
  // (the fields first, then creation).
  game::sc_gerakan_monster& make_monster(bool desktop, engine::Vec3 at = engine::Vec3(0.f)) {
    auto& m = obj(desktop ? "monster_pc" : "monster", at);
    m.set_active(false);
    auto& c = m.add<game::sc_gerakan_monster>();
    c.desktop = desktop;
    c.anim_cc_monster = &m.add<engine::Animator>();
    c.navMeshAgent = &m.add<engine::NavAgent>();
    c.audio_ketawa_monster = loop_sound(obj("ketawa"));
    c.audio_langkah_monster = loop_sound(obj("langkah"));
    c.audio_napas_monster = loop_sound(obj("napas"));
    c.player = &obj("player_body");
    c.posisi_awal = "rumah_monster";
    home = &obj("rumah_monster", engine::Vec3(-10.f, 0.f, -10.f));
    m.set_active(true);
    return c;
  }
  int aksi(const game::sc_gerakan_monster& m) const { return m.anim_cc_monster->get_int("aksi"); }
  void frame(int n = 1) {
    for (int i = 0; i < n; ++i) e.step(kFrame);
  }
  void seconds(double t) { frame(static_cast<int>(t * 60.0 + 0.5)); }
  int log_count(const std::string& text) {
    int n = 0;
    for (const auto& ev : e.transcript().events())
      if (ev.kind == "log" && ev.text == text) ++n;
    return n;
  }

  std::unique_ptr<engine::Store> store_;  // outlives the scene
  engine::AudioClip clip_;
  engine::Engine e;
  engine::Scene* s = nullptr;
  engine::GameObject* home = nullptr;
};

}  // namespace uji_aktor
