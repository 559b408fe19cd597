#include "player/sc_gerakan_jatuh_player.h"

#include "platform/core/object.h"
#include "platform/core/type_registry.h"
#include "platform/physics/collider.h"
#include "progress/sc_aksi_player.h"

namespace game {

void sc_gerakan_jatuh_player::on_trigger_enter(engine::Collider& other) {
  // Only the dead player's head reaching the floor ends the fall.
  if (other.object().name() == "Cube_bagian_atas_player" && sc_Aksi_Player) sc_Aksi_Player->jatuh = false;
}

void sc_gerakan_jatuh_player::describe(engine::TypeBuilder<sc_gerakan_jatuh_player>& t) {
  t.field("sc_Aksi_Player", &sc_gerakan_jatuh_player::sc_Aksi_Player);
}

}  // namespace game
