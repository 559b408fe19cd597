// A virtual camera: a pose the main camera takes while this one is live. The
// live one is the highest `priority` among active, enabled virtual cameras
// (on a tie, the one that came on last); the CameraDirector moves the main
// camera to it, blending briefly when the live one changes.
//
// Pose: with a `follow` target the eye sits at the target's position plus
// `shoulder_offset` in the target's axes, `distance` behind it (third-person
// follow; 0 is first person); otherwise at this object's position. It looks
// at `look_at` when set, else along the follow target's (or its own) forward.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {

class VirtualCamera : public Component {
 public:
  int priority = 10;
  GameObject* look_at = nullptr;
  GameObject* follow = nullptr;
  Vec3 shoulder_offset{0.f};
  float distance = 0.f;

  void set_priority(int p) { priority = p; }
  void set_look_at(GameObject* target) { look_at = target; }
  void set_follow(GameObject* target) { follow = target; }

  Vec3 eye_position() const;
  Quat eye_rotation() const;

  template <class Table>
  static void describe(Table& t) {
    t.field("priority", &VirtualCamera::priority);
    t.field("look_at", &VirtualCamera::look_at);
    t.field("follow", &VirtualCamera::follow);
    t.field("shoulder_offset", &VirtualCamera::shoulder_offset);
    t.field("distance", &VirtualCamera::distance);
  }
};

}  // namespace engine
