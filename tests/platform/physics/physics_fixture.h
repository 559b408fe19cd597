// A scene with a physics world and helpers to place simple level pieces.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/type_registry.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/register.h"
#include "platform/physics/rigidbody.h"

namespace physics_test {

using engine::Vec3;

// Writes down every trigger event its object receives, as "enter:name".
class EventLog : public engine::Component {
 public:
  std::vector<std::string> events;
  // The name is that of the other object, the one that came in, not of the object holding the log.
  void on_trigger_enter(engine::Collider& o) override { events.push_back("enter:" + o.object().name()); }
  void on_trigger_stay(engine::Collider& o) override { events.push_back("stay:" + o.object().name()); }
  void on_trigger_exit(engine::Collider& o) override { events.push_back("exit:" + o.object().name()); }
  // Matches the whole entry, so "enter:p" does not count "enter:player".
  int count(const std::string& e) const { return static_cast<int>(std::count(events.begin(), events.end(), e)); }
};

// Gives each test its own engine, with physics installed before the empty scene is loaded and the
// world looked up from that scene. Tests place pieces with the helpers, then call `step` to let
// the engine run.
class PhysicsTest : public ::testing::Test {
 protected:
  PhysicsTest() {
    engine::register_physics_components(engine::component_registry());
    engine::install_physics(e);
    scene = &e.load_empty_scene();
    world = &engine::PhysicsWorld::of(*scene);
  }

  // `pos` is the centre and `size` the full edge lengths: a floor of height 1 centred at y = -0.5
  // has its top at 0. The collider is returned so that a test can go on changing it or reach its
  // object.
  engine::BoxCollider& box(const std::string& name, Vec3 pos, Vec3 size, int layer = 0, bool trigger = false) {
    auto& o = scene->create_object(name);
    o.transform().set_position(pos);
    o.set_layer(layer);
    auto& b = o.add<engine::BoxCollider>();
    b.size = size;
    b.is_trigger = trigger;
    return b;
  }
  engine::CharacterController& controller(const std::string& name, Vec3 feet) {
    auto& o = scene->create_object(name);
    o.transform().set_position(feet);
    auto& cc = o.add<engine::CharacterController>();
    cc.radius = 0.4f;
    cc.height = 1.8f;
    // Half the height, so the capsule's lower end sits at the object's origin and the object's y
    // reads as the height of the feet.
    cc.center = Vec3(0.f, 0.9f, 0.f);
    return cc;
  }
  // A floor whose top is at y = 0.
  engine::BoxCollider& floor(float half = 20.f) { return box("floor", Vec3(0, -0.5f, 0), Vec3(2 * half, 1, 2 * half)); }
  // Fixed frames of 1/60 s, so 60 of them make one second of game time whatever the real time
  // taken.
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) e.step(1.f / 60.f);
  }

  engine::Engine e;
  // Set once in the constructor; a test that loads another scene must set both pointers again.
  engine::Scene* scene = nullptr;
  engine::PhysicsWorld* world = nullptr;
};

}  // namespace physics_test
