// What a collider is inside Bullet (private to the physics module).
#pragma once

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/physics/collider.h"

namespace engine {

enum class BodyMode { fixed, kinematic, dynamic };

struct ColliderBody {
  std::unique_ptr<btCollisionShape> shape;
  // Numbers every shape ever built in a run apart (a new shape may reuse
  // the old one's address).
  uint64_t shape_serial = 0;
  std::unique_ptr<btRigidBody> object;
  Collider::ShapeKey key{};
  Mat4 pose{0.f};  // the object's world matrix when the entry was last placed
  bool has_pose = false;
  // What the entry was last placed from: while it holds, a fixed body's
  // pose needs nothing done (a new parent changes it too).
  uint64_t chain_version = 0;
  Vec3 scale{1.f}, center{0.f};
  BodyMode mode = BodyMode::fixed;
  bool trigger = false;
  bool added = false;
  // Cached facts about the object's ancestry, renewed when the world's
  // structure version changes.
  uint32_t structure_version = 0;
  bool moves = false;
  Rigidbody* rigidbody = nullptr;  // the attached rigid body, if any
  bool drives_rigidbody = false;   // this collider is that body's shape
  bool character = false;          // the collider is a character controller (it is moved by hand)

  // A moving collider's trigger tests at the last step: whether it touched
  // each candidate, and where both stood then. A pair where neither side
  // has moved or changed shape since touches as it did.
  struct PairTest {
    const Collider* other;
    uint64_t other_shape;
    btTransform other_pose;
    bool touching;
  };
  uint64_t tested_shape = 0;
  btTransform tested_pose;
  std::vector<PairTest> pair_tests;
};

inline btVector3 to_bt(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 to_vec(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion to_bt(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Quat to_quat(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }
btTransform to_bt_transform(const Mat4& frame);

// The collider behind a Bullet object (every object in our worlds has one).
inline Collider* collider_of(const btCollisionObject* o) {
  return o ? static_cast<Collider*>(o->getUserPointer()) : nullptr;
}

}  // namespace engine
