/*
 * Keeps position, rotation and scale relative to the parent and derives world values by walking up
 * the parent chain. Setters that take world values convert them to local ones first. Each change
 * raises a version number, and the sum of versions along the chain tells world_matrix() whether
 * its cached matrix still holds.
 */
#include "platform/core/transform.h"

#include <algorithm>

#include "platform/core/object.h"
#include "platform/core/scene.h"

namespace engine {

const Transform* Transform::parent() const {
  GameObject* p = owner_.parent();
  return p ? &p->transform() : nullptr;
}

Vec3 Transform::position() const {
  const Transform* p = parent();
  return p ? p->transform_point(position_) : position_;
}

Quat Transform::rotation() const {
  const Transform* p = parent();
  return p ? glm::normalize(p->rotation() * rotation_) : rotation_;
}

Vec3 Transform::lossy_scale() const {
  const Transform* p = parent();
  return p ? p->lossy_scale() * scale_ : scale_;
}

void Transform::set_position(Vec3 world) {
  const Transform* p = parent();
  position_ = p ? p->inverse_transform_point(world) : world;
  ++version_;
}

void Transform::set_rotation(Quat world) {
  const Transform* p = parent();
  // World rotation is parent times local, so the parent's inverse goes on the left.
  rotation_ = glm::normalize(p ? glm::inverse(p->rotation()) * world : world);
  ++version_;
}

Mat4 Transform::local_matrix() const {
  Mat4 m = glm::translate(Mat4(1.f), position_) * glm::mat4_cast(rotation_);
  return glm::scale(m, scale_);
}

uint64_t Transform::chain_version() const {
  uint64_t chain = 0;
  for (const Transform* t = this; t; t = t->parent()) chain += t->version_;
  return chain;
}

void Transform::parent_changed(uint64_t chain_before) {
  const Transform* p = parent();
  // With chain_before 5, above 2 and version_ 1, the version becomes max(2, 6 - 2) = 4 and the new
  // chain 6, past the old 5. The comparison below keeps the unsigned subtraction from wrapping.
  const uint64_t above = p ? p->chain_version() : 0;
  // Grows by the difference only, so moving back and forth between two
  // parents adds little each time.
  version_ = std::max(version_ + 1, chain_before + 1 > above ? chain_before + 1 - above : 0);
}

Mat4 Transform::world_matrix() const {
  const uint64_t chain = chain_version();
  // Versions start at 1, so the initial cached_chain_ of 0 cannot match and the first call
  // computes.
  if (chain == cached_chain_) return cached_world_;
  const Transform* p = parent();
  cached_world_ = p ? p->world_matrix() * local_matrix() : local_matrix();
  cached_chain_ = chain;
  return cached_world_;
}

Vec3 Transform::transform_point(Vec3 local) const {
  return Vec3(world_matrix() * Vec4(local, 1.f));
}

Vec3 Transform::inverse_transform_point(Vec3 world) const {
  return Vec3(glm::inverse(world_matrix()) * Vec4(world, 1.f));
}

void Transform::look_at(Vec3 target, Vec3 world_up) {
  const Vec3 d = target - position();
  // A target at the object's own position gives no direction, so the rotation stays.
  if (glm::length(d) > 1e-6f) set_rotation(look_rotation(d, world_up));
}

}  // namespace engine
