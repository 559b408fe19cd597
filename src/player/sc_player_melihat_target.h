// Turns its object smoothly toward a target about the vertical axis, easing as
// it nears the goal, and restores the desktop view's pitch limits.
#pragma once

#include "platform/core/component.h"
#include "platform/core/forward.h"
#include "platform/core/math.h"
#include "platform/core/sequence.h"

namespace game {
class FirstPersonController;
class sc_rayacast;

class sc_player_melihat_target : public engine::Component {
 public:
  engine::Quat lookRotation{1.f, 0.f, 0.f, 0.f};  // not used
  engine::GameObject* target = nullptr;
  engine::Camera* cam = nullptr;  // not used
  game::FirstPersonController* personController = nullptr;
  game::sc_rayacast* sc_Raycast = nullptr;  // the desktop pointer; not used
  bool nengok = false;
  float speed_nengok = 0.f;

  void update() override;

  void melihat_target(engine::GameObject* targetnya, float kec_speed);
  void stop_melihat_target();
  void bisa_gerak_lg();

  static void describe(engine::TypeBuilder<sc_player_melihat_target>& t);
};

}  // namespace game
