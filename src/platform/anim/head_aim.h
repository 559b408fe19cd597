// Turns a head toward a target after animation has posed it.
//
// The constrained object (this object unless `constrained` is set) is turned
// so that its aim axis (local +z unless set) points at the target, at most
// `max_angle` degrees away from the animated pose, blended by weight × the
// weight of the Rig above it. The turn is taken off again before the next
// frame's animation, so it never accumulates; several constraints on one head
// stack in scene order.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {

class HeadAim : public Component {
 public:
  GameObject* target = nullptr;
  GameObject* constrained = nullptr;
  float weight = 1.f;  // 0..1
  float max_angle = 90.f;
  Vec3 aim_axis{0.f, 0.f, 1.f};

  // weight × the Rig's weight, each clamped to 0..1; 0 when disabled.
  float effective_weight() const;

  // Called by the AnimationSystem around each frame's animation.
  void take_off();
  void apply();

  template <class Table>
  static void describe(Table& t) {
    t.field("target", &HeadAim::target);
    t.field("constrained", &HeadAim::constrained);
    t.field("weight", &HeadAim::weight);
    t.field("max_angle", &HeadAim::max_angle);
    t.field("aim_axis", &HeadAim::aim_axis);
  }

 private:
  GameObject& head() const;
  bool applied_ = false;
  Quat before_{1.f, 0.f, 0.f, 0.f};   // local rotation as animation left it
  Quat written_{1.f, 0.f, 0.f, 0.f};  // local rotation this constraint set
};

}  // namespace engine
