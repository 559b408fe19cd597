// Position, rotation and scale of a scene object, local to its parent.
#pragma once

#include <cstdint>

#include "platform/core/math.h"

namespace engine {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}

  Vec3 local_position() const { return position_; }
  Quat local_rotation() const { return rotation_; }
  Vec3 local_scale() const { return scale_; }
  void set_local_position(Vec3 p) { position_ = p, ++version_; }
  void set_local_rotation(Quat q) { rotation_ = glm::normalize(q), ++version_; }
  void set_local_scale(Vec3 s) { scale_ = s, ++version_; }
  Vec3 local_euler_angles() const { return to_euler_degrees(rotation_); }
  void set_local_euler_angles(Vec3 degrees) { rotation_ = euler_degrees(degrees), ++version_; }

  // World space.
  Vec3 position() const;
  Quat rotation() const;
  Vec3 lossy_scale() const;
  void set_position(Vec3 world);
  void set_rotation(Quat world);
  Vec3 euler_angles() const { return to_euler_degrees(rotation()); }
  void set_euler_angles(Vec3 degrees) { set_rotation(euler_degrees(degrees)); }
  Vec3 forward() const { return rotation() * kForward; }
  Vec3 right() const { return rotation() * kRight; }
  Vec3 up() const { return rotation() * kUp; }

  Mat4 local_matrix() const;
  Mat4 world_matrix() const;
  // Grows whenever this transform or one above it changes, or it or one above
  // it gets a new parent: while it stays the same, so does the world matrix.
  uint64_t chain_version() const;
  // Called by GameObject after its parent changed, with the chain version it
  // had before: the new chain is made to count higher than any the old one
  // reached, so no cache can take the new chain for the old.
  void parent_changed(uint64_t chain_before);
  Vec3 transform_point(Vec3 local) const;
  Vec3 inverse_transform_point(Vec3 world) const;
  Vec3 transform_direction(Vec3 local) const { return rotation() * local; }
  Vec3 inverse_transform_direction(Vec3 world) const { return glm::inverse(rotation()) * world; }

  // Turns so that forward points at `target`.
  void look_at(Vec3 target, Vec3 world_up = kUp);
  // Rotates by Euler degrees about the object's own axes.
  void rotate(Vec3 degrees) { rotation_ = glm::normalize(rotation_ * euler_degrees(degrees)), ++version_; }
  void translate(Vec3 world_offset) { set_position(position() + world_offset); }

  GameObject& object() const { return owner_; }

 private:
  const Transform* parent() const;

  GameObject& owner_;
  Vec3 position_{0.f};
  Quat rotation_{1.f, 0.f, 0.f, 0.f};
  Vec3 scale_{1.f};
  // The world matrix is kept until this transform or one above it changes
  // (versions only grow, and a new parent lifts the sum, so their sum along
  // the chain tells).
  uint64_t version_ = 1;
  mutable uint64_t cached_chain_ = 0;
  mutable Mat4 cached_world_{1.f};
};

}  // namespace engine
