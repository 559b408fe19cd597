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

  template <class Table>
  static void describe(Table& t) {
    t.field("currentCam", &sc_camera::currentCam);
    t.field("camnya_melihat_target", &sc_camera::camnya_melihat_target);
    t.field("cam_asli", &sc_camera::cam_asli);
    t.field("sc_Player_Melihat_Target", &sc_camera::sc_Player_Melihat_Target);
    t.field("efek_geter_ditendang", &sc_camera::efek_geter_ditendang);
    t.field("target_noleh", &sc_camera::target_noleh);
    t.field("target_camera", &sc_camera::target_camera);
    t.field("anim_cc_player", &sc_camera::anim_cc_player);
    t.method("berbicara_ke_cewek_penunggu_nenek", &sc_camera::berbicara_ke_cewek_penunggu_nenek);
    t.method("proses_player_jatoh", &sc_camera::proses_player_jatoh);
  }
};

}  // namespace game
