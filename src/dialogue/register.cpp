#include "dialogue/register.h"

// The field tables name every engine type the presenter and the book are wired
// to, so all of them must be complete here.
#include "actors/sc_gerakan_agen_mib.h"
#include "actors/sc_gerakan_monster.h"
#include "actors/sc_gerakan_temen.h"
#include "dialogue/sc_dialog.h"
#include "dialogue/sc_isi_buku.h"
#include "frontend/inter_iklan.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/type_registry.h"
#include "platform/nav/nav_agent.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "player/CharacterControl.h"
#include "player/FirstPersonController.h"
#include "progress/sc_aksi_player.h"

namespace game {

void register_dialogue_components(engine::ComponentRegistry& registry) {
  registry.add<sc_dialog>("sc_dialog");
  registry.add<sc_dialog>("sc_dialog_PC", [](sc_dialog& d) { d.desktop = true; });
  registry.add<sc_isi_buku>("sc_isi_buku");
  registry.add<sc_isi_buku>("sc_isi_buku_PC", [](sc_isi_buku& b) { b.desktop = true; });
  registry.add<sc_isi_buku>("sc_isi_buku_PC1", [](sc_isi_buku& b) {
    b.desktop = true;
    b.varian_pc1 = true;
  });
}

}  // namespace game
