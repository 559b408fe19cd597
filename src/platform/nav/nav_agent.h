// A navigation agent: walks its object along a path on the scene's nav mesh.
//
// set_destination() plans at once (a destination off the mesh is taken to
// the nearest point on it). Each frame after the late updates the agent
// follows the corners of its path, speeding up at `acceleration` to `speed`,
// stays on the mesh surface, turns its object toward its motion at `angular_speed`,
// brakes so that it stops `stopping_distance` short of the end, and stops at
// once while `is_stopped` is set. A disabled agent, or one on an inactive
// object, does not move. Switching the agent itself off drops its path and its
// stopped flag: switched on again, it starts afresh (an object deactivated and
// activated keeps both).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {

class NavMesh;

class NavAgent : public Component {
 public:
  float speed = 3.5f;
  float acceleration = 8.f;
  float angular_speed = 120.f;  // degrees per second
  float stopping_distance = 0.f;
  float base_offset = 0.f;  // object height above the mesh
  bool auto_braking = true;
  bool update_rotation = true;
  bool is_stopped = false;

  // False when no path could be found (no mesh near either end).
  bool set_destination(Vec3 target);
  Vec3 destination() const { return destination_; }
  // Distance left along the path, over the ground; 0 with no path. Once the
  // agent has come to rest at the end (the reachable point nearest its
  // destination), this is at most `stopping_distance`.
  float remaining_distance() const;
  bool has_path() const { return !corners_.empty(); }
  bool path_pending() const { return false; }  // paths are planned at once
  Vec3 velocity() const { return velocity_; }
  // Puts the agent at the nearest mesh point to `position`; the path is dropped.
  bool warp(Vec3 position);
  void reset_path();
  const std::vector<Vec3>& path_corners() const { return corners_; }

  void awake() override;
  void on_destroy() override;
  void on_disable() override;
  // One frame of movement (called by the scene's NavSystem).
  void advance(float dt, const NavMesh& mesh);

  template <class Table>
  static void describe(Table& t) {
    t.field("speed", &NavAgent::speed);
    t.field("acceleration", &NavAgent::acceleration);
    t.field("angular_speed", &NavAgent::angular_speed);
    t.field("stopping_distance", &NavAgent::stopping_distance);
    t.field("base_offset", &NavAgent::base_offset);
    t.field("auto_braking", &NavAgent::auto_braking);
    t.field("update_rotation", &NavAgent::update_rotation);
    t.field("is_stopped", &NavAgent::is_stopped);
  }

 private:
  Vec3 feet() const;
  std::vector<Vec3> corners_;
  size_t next_ = 0;
  Vec3 destination_{0.f};
  Vec3 velocity_{0.f};
  float current_speed_ = 0.f;
  uint64_t polygon_ = 0;
};

}  // namespace engine
