#include "actors/turning.h"

#include "platform/core/transform.h"

namespace game {

engine::Quat flat_look_rotation(engine::Vec3 from, engine::Vec3 point, engine::Quat fallback) {
  engine::Vec3 offset = point - from;
  offset.y = 0.f;
  // Straight above or below there is no horizontal way to face: keep as is
  // rather than snapping to the world's default facing.
  if (glm::dot(offset, offset) < 1e-10f) return fallback;
  return engine::look_rotation(offset, engine::kUp);
}

void turn_flat_towards(engine::Transform& body, engine::Vec3 point, float fraction) {
  const engine::Quat now = body.rotation();
  body.set_rotation(engine::slerp_clamped(now, flat_look_rotation(body.position(), point, now), fraction));
}

}  // namespace game
