// Cinematic camera switch: cuts to a virtual camera that looks at a target and
// turns the player's body toward another target; offered to scene bindings.
#pragma once

#include "platform/core/component.h"
#include "platform/core/forward.h"
#include "platform/core/sequence.h"

namespace game {
class sc_player_melihat_target;

class sc_camera : public engine::Component {
 public:
  engine::VirtualCamera* currentCam = nullptr;
  engine::VirtualCamera* camnya_melihat_target = nullptr;
  engine::VirtualCamera* cam_asli = nullptr;  // not used
  game::sc_player_melihat_target* sc_Player_Melihat_Target = nullptr;
  engine::ImpulseSource* efek_geter_ditendang = nullptr;  // not used
  engine::GameObject* target_noleh = nullptr;
  engine::GameObject* target_camera = nullptr;
  engine::Animator* anim_cc_player = nullptr;

  void ganti_kamera(engine::VirtualCamera* newCam);
  void berbicara_ke_cewek_penunggu_nenek();
  engine::Sequence proses_player_jatoh();

  static void describe(engine::TypeBuilder<sc_camera>& t);
};

}  // namespace game
