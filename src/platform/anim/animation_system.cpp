#include "platform/anim/animation_system.h"

#include "platform/anim/animator.h"
#include "platform/anim/head_aim.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"

namespace engine {

void AnimationSystem::late_step(float dt) {
  const auto aims = scene_.find_components<HeadAim>();
  // Last applied comes off first, so constraints stacked on one head unwind in order.
  for (auto it = aims.rbegin(); it != aims.rend(); ++it) (*it)->take_off();
  const float real_dt = scene_.engine().time().unscaled_delta;
  for (Animator* a : scene_.find_components<Animator>())
    if (a->active_and_enabled()) a->tick(a->unscaled_time ? real_dt : dt);
  for (HeadAim* aim : aims) aim->apply();
}

}  // namespace engine
