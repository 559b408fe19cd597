// Keeps each follower at the pose it had relative to its leader when it began
// to follow: a flash device held in a model's hand bone, or a model's bones
// carried by the ragdoll bodies that fall in their place. Pairs are applied in
// list order, so a parent bone is listed before its children.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/forward.h"
#include "platform/core/math.h"

namespace game {

class PoseFollow : public engine::Component {
 public:
  std::vector<engine::GameObject*> followers;
  std::vector<engine::GameObject*> leaders;
  // A ragdoll: a follower goes with its leader only while the leader's
  // Rigidbody is falling (not kinematic); until then the clips pose it.
  bool only_while_falling = false;

  void late_update() override;

  static void describe(engine::TypeBuilder<PoseFollow>& t);

 private:
  struct Hold {
    bool held = false;
    engine::Vec3 position{0.f};                   // in the leader's space
    engine::Quat rotation{1.f, 0.f, 0.f, 0.f};    // relative to the leader's
  };
  std::vector<Hold> holds_;
};

}  // namespace game
