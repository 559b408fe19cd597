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

  template <class Table>
  static void describe(Table& t) {
    t.field("maxDistance", &sc_rayacast::maxDistance);
    t.field("text_interact", &sc_rayacast::text_interact);
    t.field("text_nama_interaksi", &sc_rayacast::text_nama_interaksi);
    t.field("text_test", &sc_rayacast::text_test);
    t.field("tombol_interact", &sc_rayacast::tombol_interact);
    t.field("gambar_tangan_interact", &sc_rayacast::gambar_tangan_interact);
    t.field("sc_Dialog", &sc_rayacast::sc_Dialog);
    t.field("sc_Aksi_Player", &sc_rayacast::sc_Aksi_Player);
    t.field("kabut_depan_freezer", &sc_rayacast::kabut_depan_freezer);
    t.field("Cube_penutup_awal", &sc_rayacast::Cube_penutup_awal);
    t.field("efek_kabut", &sc_rayacast::efek_kabut);
    t.field("lg_proses_progressbar", &sc_rayacast::lg_proses_progressbar);
    t.field("lg_disorot", &sc_rayacast::lg_disorot);
    t.field("proses", &sc_rayacast::proses);
    t.field("bisa_interak", &sc_rayacast::bisa_interak);
    t.field("sekali", &sc_rayacast::sekali);
    t.method("hilangkan_tulisan_interact", &sc_rayacast::hilangkan_tulisan_interact);
  }

 private:
  void tombol_aktif(bool aktif);
  void bersihkan();
  void sorot(engine::GameObject& obj);
  bool bisa_disorot(const engine::GameObject& obj) const;
  void ganti_kabut(const std::string& nama_volume);
  void tulis(engine::Label* label, const std::string& text);
};

}  // namespace game
