/*
 * Registers one class under two names; the PC name adds a setup step that turns desktop on.
 */
#include "progress/register.h"

#include "platform/core/type_registry.h"
#include "progress/sc_aksi_player.h"

namespace game {

void register_progress_components(engine::ComponentRegistry& registry) {
  registry.add<sc_aksi_player>("sc_aksi_player");
  registry.add<sc_aksi_player>("sc_aksi_player_PC", [](sc_aksi_player& p) { p.desktop = true; });
}

}  // namespace game
