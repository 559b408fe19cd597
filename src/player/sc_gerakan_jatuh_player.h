// Ends the dead player's backward fall: when the player's head volume
// "Cube_bagian_atas_player" enters this trigger volume, the fall stops.
//
// Desktop twin "sc_gerakan_jatuh_player_PC" (desktop = true): identical behaviour.
#pragma once

#include "platform/core/component.h"
#include "platform/core/forward.h"
#include "platform/core/sequence.h"

namespace game {
class sc_aksi_player;

class sc_gerakan_jatuh_player : public engine::Component {
 public:
  bool desktop = false;

  game::sc_aksi_player* sc_Aksi_Player = nullptr;

  void on_trigger_enter(engine::Collider& other) override;

  static void describe(engine::TypeBuilder<sc_gerakan_jatuh_player>& t);
};

}  // namespace game
