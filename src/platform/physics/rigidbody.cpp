/*
 * Serves velocities from the Bullet body while body_collider has a dynamic one in the world, and
 * otherwise holds a set velocity back in pending_velocity.
 */
#include "platform/physics/rigidbody.h"

#include "platform/core/scene.h"
#include "platform/physics/collider_body.h"
#include "platform/physics/physics_world.h"

namespace engine {

namespace {
btRigidBody* simulated(const Rigidbody& rb) {
  if (!rb.body_collider || rb.body_collider->removed()) return nullptr;
  ColliderBody* b = rb.body_collider->body();
  return b && b->added && b->mode == BodyMode::dynamic ? b->object.get() : nullptr;
}
}  // namespace

Vec3 Rigidbody::velocity() const {
  if (has_pending_velocity) return pending_velocity;
  if (btRigidBody* body = simulated(*this)) return to_vec(body->getLinearVelocity());
  return Vec3(0.f);
}

void Rigidbody::set_velocity(Vec3 v) {
  // is_kinematic can be switched on before the entry's mode follows.
  if (btRigidBody* body = simulated(*this); body && !is_kinematic) {
    body->setLinearVelocity(to_bt(v));
    // Bullet does not move a sleeping body, so it is woken to use the new velocity.
    body->activate(true);
    return;
  }
  pending_velocity = v;
  has_pending_velocity = true;
}

Vec3 Rigidbody::angular_velocity() const {
  if (btRigidBody* body = simulated(*this)) return to_vec(body->getAngularVelocity());
  return Vec3(0.f);
}

void Rigidbody::awake() { PhysicsWorld::of(scene()).structure_changed(); }

void Rigidbody::on_destroy() {
  // Looks the world up without adding one, unlike of().
  if (auto* w = scene().system<PhysicsWorld>()) w->structure_changed();
  body_collider = nullptr;
}

}  // namespace engine
