// Each scene's animation pass, after the late updates: constraints are taken
// off, every active Animator plays a frame, then head-aim constraints turn
// their heads on top of the animated pose.
#pragma once

#include "platform/core/service.h"

namespace engine {

class Scene;

class AnimationSystem : public Service {
 public:
  explicit AnimationSystem(Scene& scene) : scene_(scene) {}
  void late_step(float dt) override;

 private:
  Scene& scene_;
};

}  // namespace engine
