// Steps the files of the player controller share among themselves; no other
// folder calls them.
#pragma once

#include "platform/core/forward.h"

namespace game {
class sc_aksi_player;
}

namespace game::progress {

// The monster at child `marker` of lokasi_lokasi_monster, with its rotation or without.
void tempatkan_monster(sc_aksi_player& p, int marker, bool dengan_rotasi);
// Both of the monster's look-arounds.
void kedua_tolah_toleh(sc_aksi_player& p);
// The fuse lamp at `index` of mesh_lampu_skering lit with `lit`.
void nyalakan_lampu_sekring(sc_aksi_player& p, int index, engine::Material* lit);

}  // namespace game::progress
