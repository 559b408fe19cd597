#include "progress/register.h"

// The field table names every engine type the controller is wired to, so all
// of them must be complete here.
#include "actors/EnemyAI.h"
#include "actors/sc_gerakan_monster.h"
#include "actors/sc_gerakan_temen.h"
#include "dialogue/sc_dialog.h"
#include "dialogue/sc_isi_buku.h"
#include "frontend/inter_iklan.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/type_registry.h"
#include "platform/physics/character_controller.h"
#include "platform/render/impulse_source.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/virtual_camera.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "player/CharacterControl.h"
#include "player/FirstPersonController.h"
#include "player/sc_rayacast.h"
#include "progress/sc_aksi_player.h"

namespace game {

void register_progress_components(engine::ComponentRegistry& registry) {
  registry.add<sc_aksi_player>("sc_aksi_player");
  registry.add<sc_aksi_player>("sc_aksi_player_PC", [](sc_aksi_player& p) { p.desktop = true; });
}

}  // namespace game
