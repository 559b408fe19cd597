// A rigid body: makes the collider on the same object a simulated body.
//
// Dynamic (not kinematic) bodies fall under gravity, collide with the level
// and with each other, and write their pose back to their object after every
// physics step. Kinematic bodies follow their object and push dynamic ones.
// `is_kinematic` may be switched at run time (a ragdoll goes limp by turning
// it off). The first collider on the object, not a character controller and
// not a mesh, is the body's shape; other colliders below it just follow their
// objects.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {

class Rigidbody : public Component {
 public:
  float mass = 1.f;
  bool is_kinematic = false;
  bool use_gravity = true;
  float drag = 0.f;          // linear damping per second
  float angular_drag = 0.05f;

  // World velocity of a dynamic body (zero for kinematic bodies or before the
  // first physics step).
  Vec3 velocity() const;
  void set_velocity(Vec3 v);
  Vec3 angular_velocity() const;
  void set_kinematic(bool on) { is_kinematic = on; }

  void awake() override;
  void on_destroy() override;

  template <class Table>
  static void describe(Table& t) {
    t.field("mass", &Rigidbody::mass);
    t.field("is_kinematic", &Rigidbody::is_kinematic);
    t.field("use_gravity", &Rigidbody::use_gravity);
    t.field("drag", &Rigidbody::drag);
    t.field("angular_drag", &Rigidbody::angular_drag);
  }

  // ---- used by PhysicsWorld ----
  Collider* body_collider = nullptr;  // the collider that carries the simulation
  bool has_pending_velocity = false;
  Vec3 pending_velocity{0.f};
};

}  // namespace engine
