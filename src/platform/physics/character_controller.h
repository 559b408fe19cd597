// The character controller: a capsule that moves only when told and slides
// along whatever solid colliders it meets.
//
// move(motion) first lifts the capsule by up to `step_offset`, slides the
// horizontal part of the motion along walls (surfaces steeper than
// `slope_limit` count as walls), then sets it down again by the lift plus the
// downward part of the motion, landing on whatever is below. So it climbs
// steps up to `step_offset` high and walkable slopes, and stops at steeper
// ones. It passes through trigger volumes, which report it as their other side
// at the next physics step, and it ignores colliders of its own object and
// the objects below it. Other queries see the capsule as a solid collider.
#pragma once

#include "platform/physics/collider.h"

namespace engine {

// Which sides touched something during the last move.
struct CollisionFlags {
  bool sides = false;
  bool above = false;
  bool below = false;
};

class CharacterController : public Collider {
 public:
  float radius = 0.5f;
  float height = 2.f;  // caps included, along the object's y axis
  float slope_limit = 45.f;  // degrees
  float step_offset = 0.3f;
  float skin = 0.02f;        // gap kept between the capsule and what it touches

  // Moves by `motion` (world units) at once and returns what it touched.
  CollisionFlags move(Vec3 motion);
  // Touching ground at the end of the last move.
  bool is_grounded() const { return flags_.below; }
  CollisionFlags collision_flags() const { return flags_; }
  // The displacement of the last move divided by that frame's time.
  Vec3 velocity() const { return velocity_; }

  void append_triangles(std::vector<Vec3>&, std::vector<int>&) const override {}
  std::unique_ptr<btCollisionShape> make_shape(Vec3 scale) const override;
  void awake() override;
  void on_destroy() override;

  template <class Table>
  static void describe(Table& t) {
    t.field("radius", &CharacterController::radius);
    t.field("height", &CharacterController::height);
    t.template field<Vec3>("center", &CharacterController::center);
    t.field("slope_limit", &CharacterController::slope_limit);
    t.field("step_offset", &CharacterController::step_offset);
    t.field("skin", &CharacterController::skin);
  }

 protected:
  std::array<float, 5> shape_params() const override { return {radius, height, 0.f, 0.f, 0.f}; }

 private:
  CollisionFlags flags_;
  Vec3 velocity_{0.f};
};

}  // namespace engine
