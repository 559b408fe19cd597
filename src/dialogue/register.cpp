/*
 * Registers two component classes under five names; the _PC names build the same classes with
 * desktop switched on.
 */
#include "dialogue/register.h"

#include "dialogue/sc_dialog.h"
#include "dialogue/sc_isi_buku.h"
#include "platform/core/type_registry.h"

namespace game {

void register_dialogue_components(engine::ComponentRegistry& registry) {
  registry.add<sc_dialog>("sc_dialog");
  registry.add<sc_dialog>("sc_dialog_PC", [](sc_dialog& d) { d.desktop = true; });
  registry.add<sc_isi_buku>("sc_isi_buku");
  registry.add<sc_isi_buku>("sc_isi_buku_PC", [](sc_isi_buku& b) { b.desktop = true; });
  // Sets both flags, so varian_pc1 comes on top of desktop, not instead of it.
  registry.add<sc_isi_buku>("sc_isi_buku_PC1", [](sc_isi_buku& b) {
    b.desktop = true;
    b.varian_pc1 = true;
  });
}

}  // namespace game
