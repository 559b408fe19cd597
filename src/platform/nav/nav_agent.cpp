/*
 * Moves an object along a planned path over the nav mesh. set_destination stores the corners,
 * advance walks them from next_ onward, and warp and reset_path drop them. Distances are measured
 * on the ground plane, while height comes from the mesh. feet() takes base_offset off the object's
 * position and each write adds it back, so the two must stay paired.
 */
#include "platform/nav/nav_agent.h"

#include <algorithm>
#include <cmath>

#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/nav/nav_mesh.h"
#include "platform/nav/nav_system.h"

namespace engine {

namespace {

float flat_distance(Vec3 a, Vec3 b) { return glm::length(Vec2(a.x - b.x, a.z - b.z)); }
// How close to its stopping point an agent comes to rest.
constexpr float kSettle = 1e-3f;
}  // namespace

void NavAgent::awake() { NavSystem::of(scene()).add(*this); }

void NavAgent::on_destroy() {
  if (auto* s = scene().system<NavSystem>()) s->remove(*this);
}

void NavAgent::on_disable() {
  if (enabled()) return;  // only the object was deactivated
  is_stopped = false;
  reset_path();
}

Vec3 NavAgent::feet() const { return object().transform().position() - Vec3(0.f, base_offset, 0.f); }

bool NavAgent::set_destination(Vec3 target) {
  const NavMesh& mesh = NavSystem::of(scene()).mesh();
  destination_ = target;
  corners_ = mesh.find_path(feet(), target);
  // Corner 0 is where the path starts, so walking heads for corner 1. A path of one corner keeps
  // index 0, which remaining_distance can still read.
  next_ = corners_.size() > 1 ? 1 : 0;
  if (!corners_.empty()) destination_ = corners_.back();
  return !corners_.empty();
}

float NavAgent::remaining_distance() const {
  if (corners_.empty()) return 0.f;
  // Measured over the ground as the agent moves, so a mesh a hair above or
  // below its feet does not keep it from ever arriving.
  float d = flat_distance(corners_[next_], feet());
  for (size_t i = next_; i + 1 < corners_.size(); ++i) d += flat_distance(corners_[i + 1], corners_[i]);
  // The agent settles within kSettle of its stopping point: that is arrived.
  if (d > stopping_distance && d <= stopping_distance + kSettle) return stopping_distance;
  return d;
}

void NavAgent::reset_path() {
  corners_.clear();
  next_ = 0;
}

bool NavAgent::warp(Vec3 position) {
  const NavMesh& mesh = NavSystem::of(scene()).mesh();
  Vec3 on_mesh;
  polygon_ = mesh.nearest_polygon(position, &on_mesh);
  reset_path();
  velocity_ = Vec3(0.f);
  // On failure the object stays where it was, but its path is already gone; the zero polygon_
  // makes advance search again.
  if (!polygon_) return false;
  object().transform().set_position(on_mesh + Vec3(0.f, base_offset, 0.f));
  return true;
}

void NavAgent::advance(float dt, const NavMesh& mesh) {
  if (dt <= 0.f) return;
  Vec3 at = feet();
  if (!polygon_) {
    Vec3 on_mesh;
    polygon_ = mesh.nearest_polygon(at, &on_mesh);
    if (!polygon_) return;
  }

  // The speed follows `acceleration`; the direction follows the path exactly.
  float want = 0.f;
  float left = 0.f;
  if (!corners_.empty() && !is_stopped) {
    left = std::max(0.f, remaining_distance() - stopping_distance);
    if (left > kSettle) {
      want = std::max(0.f, speed);
      // This is the highest speed that can still brake to zero in the distance left. At
      // acceleration 8, 1 unit left allows 4, and 0.25 left allows 2.
      if (auto_braking && acceleration > 0.f) want = std::min(want, std::sqrt(2.f * acceleration * left));
    }
  }
  if (is_stopped) current_speed_ = 0.f;
  const float max_change = std::max(0.f, acceleration) * dt;
  current_speed_ += std::clamp(want - current_speed_, -max_change, max_change);
  if (want == 0.f && !auto_braking) current_speed_ = 0.f;

  // Capping by the distance left keeps a long frame from overshooting the stopping point.
  float travel = std::min(current_speed_ * dt, left);
  Vec3 goal = at;
  // One frame may pass several corners: with 1.0 to travel and a corner 0.4 away, the other 0.6
  // goes into the next segment. next_ stays on the last corner, so it remains a valid index.
  while (travel > 1e-6f && next_ < corners_.size()) {
    Vec3 seg = corners_[next_] - goal;
    seg.y = 0.f;
    const float d = glm::length(seg);
    if (d <= travel) {
      goal = Vec3(corners_[next_].x, goal.y, corners_[next_].z);
      travel -= d;
      if (next_ + 1 >= corners_.size()) break;
      ++next_;
    } else {
      goal += seg / d * travel;
      travel = 0.f;
    }
  }
  if (flat_distance(goal, at) < 1e-6f) {
    velocity_ = Vec3(0.f);
    // Speed is kept while the agent still wants to move, so very short frames can build it up.
    if (want == 0.f) current_speed_ = 0.f;
    return;
  }
  const Vec3 next = mesh.move_along_surface(polygon_, at, goal);
  object().transform().set_position(next + Vec3(0.f, base_offset, 0.f));
  // Taken from the point the mesh returned, not from goal, so it reflects the movement actually
  // made.
  velocity_ = Vec3(next.x - at.x, 0.f, next.z - at.z) / dt;

  if (update_rotation) {
    const Vec3 flat(velocity_.x, 0.f, velocity_.z);
    if (glm::length(flat) > 1e-3f) {
      Transform& t = object().transform();
      t.set_rotation(rotate_towards(t.rotation(), look_rotation(flat), angular_speed * dt));
    }
  }
}

}  // namespace engine
