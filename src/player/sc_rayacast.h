// The interaction pointer: one ray a frame from the player's view. It outlines
// an interactable object, lights the interact control and writes the object's
// name into the interaction name; fog volumes on its way switch the fog.
//
// Desktop twin "sc_raycast" (desktop = true): no button or hand icon, "[E] Interact"
// and the bisa_interak flag instead, and the crouch-corridor volume as a third fog name.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/forward.h"
#include "platform/core/sequence.h"

namespace game {
class sc_dialog;
class sc_aksi_player;

class sc_rayacast : public engine::Component {
 public:
  bool desktop = false;

  // Editor-set references.
  float maxDistance = 0.f;
  engine::Label* text_interact = nullptr;
  engine::Label* text_nama_interaksi = nullptr;
  engine::Label* text_test = nullptr;
  engine::Button* tombol_interact = nullptr;      // touch edition only
  engine::Image* gambar_tangan_interact = nullptr;  // touch edition only
  game::sc_dialog* sc_Dialog = nullptr;
  game::sc_aksi_player* sc_Aksi_Player = nullptr;
  engine::GameObject* kabut_depan_freezer = nullptr;
  engine::GameObject* Cube_penutup_awal = nullptr;
  engine::GameObject* efek_kabut = nullptr;

  // Runtime state.
  bool lg_proses_progressbar = false;
  bool lg_disorot = false;
  bool proses = false;
  bool bisa_interak = false;  // desktop: an interactable object is highlighted
  bool sekali = false;
  engine::GameObject* gonya = nullptr;

  // Engine hooks.
  void awake() override;
  void update() override;

  void hilangkan_tulisan_interact();

  static void describe(engine::TypeBuilder<sc_rayacast>& t);

 private:
  void tombol_aktif(bool aktif);
  void bersihkan();
  void sorot(engine::GameObject& obj);
  bool bisa_disorot(const engine::GameObject& obj) const;
  void ganti_kabut(const std::string& nama_volume);
  void tulis(engine::Label* label, const std::string& text);
};

}  // namespace game
