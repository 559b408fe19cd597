/*
 * Works out the eye's pose from the two targets, passing over one that is null or destroyed.
 */
#include "platform/render/virtual_camera.h"

#include "platform/core/object.h"

namespace engine {

namespace {
bool usable(const GameObject* o) { return o && !o->destroyed(); }
}  // namespace

Vec3 VirtualCamera::eye_position() const {
  if (!usable(follow)) return transform().position();
  const Transform& t = follow->transform();
  return t.position() + t.rotation() * shoulder_offset - t.forward() * distance;
}

Quat VirtualCamera::eye_rotation() const {
  if (usable(look_at)) {
    const Vec3 d = look_at->transform().position() - eye_position();
    // An eye almost on its target has no direction to look in, so the next choice of rotation is
    // used.
    if (glm::length(d) > 1e-5f) return look_rotation(d);
  }
  if (usable(follow)) return follow->transform().rotation();
  return transform().rotation();
}

}  // namespace engine
