/*
 * Lays a removable turn over the animated head pose. take_off() puts back the local rotation saved
 * before the last turn, and apply(), run once animation has posed the head, saves that pose and
 * turns it toward the target. Both act on the object head() picks, so the saved rotations belong
 * to that object.
 */
#include "platform/anim/head_aim.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/rig.h"
#include "platform/core/object.h"

namespace engine {

GameObject& HeadAim::head() const { return constrained ? *constrained : object(); }

float HeadAim::effective_weight() const {
  if (!active_and_enabled()) return 0.f;
  float w = std::clamp(weight, 0.f, 1.f);
  if (const Rig* rig = object().get_in_parent<Rig>())
    w *= rig->active_and_enabled() ? std::clamp(rig->weight, 0.f, 1.f) : 0.f;
  return w;
}

void HeadAim::take_off() {
  if (!applied_) return;
  applied_ = false;
  Transform& t = head().transform();
  // Only when nothing else moved the head since; otherwise that pose is the new base.
  if (t.local_rotation() == written_) t.set_local_rotation(before_);
}

void HeadAim::apply() {
  const float w = effective_weight();
  if (w <= 0.f || !target || target->destroyed() || glm::length(aim_axis) < 1e-6f) return;
  Transform& t = head().transform();
  const Vec3 to_target = target->transform().position() - t.position();
  if (glm::length(to_target) < 1e-6f) return;
  const Quat world = t.rotation();
  const Vec3 aim = glm::normalize(world * glm::normalize(aim_axis));
  const Vec3 want = glm::normalize(to_target);
  const float angle = glm::degrees(std::acos(std::clamp(glm::dot(aim, want), -1.f, 1.f)));
  if (angle < 1e-4f) return;
  const Quat full = glm::rotation(aim, want);
  // Share of the full turn that the limit allows: 120 degrees with max_angle 90 gives 0.75, and a
  // weight of 0.5 then makes the turn 45 degrees.
  const float reach = std::min(angle, std::max(0.f, max_angle)) / angle;
  const Quat turn = glm::slerp(Quat(1.f, 0.f, 0.f, 0.f), full, reach * w);

  before_ = t.local_rotation();
  t.set_rotation(glm::normalize(turn * world));
  // Read back after the world rotation is set, because take_off() compares local rotations for
  // exact equality.
  written_ = t.local_rotation();
  applied_ = true;
}

}  // namespace engine
