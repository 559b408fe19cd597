// The book reader: shows the cult's book page by page and stops the monster
// while it is open. Closing it after the last page stores that the book was
// read, which decides the co-worker's last conversation.
//
// Desktop twin "sc_isi_buku_PC" (desktop = true): Space also turns the page,
// 1.5 s between pages. Desktop twin "sc_isi_buku_PC1" (desktop = true,
// varian_pc1 = true): as _PC, but opening does not enable Space.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/forward.h"
#include "platform/core/sequence.h"

namespace game {
class sc_gerakan_monster;

class sc_isi_buku : public engine::Component {
 public:
  bool desktop = false;
  bool varian_pc1 = false;

  // Editor-set references.
  engine::Label* Text_judul_buku = nullptr;
  engine::Label* Text_isi_buku = nullptr;
  engine::GameObject* tombol_next_buku = nullptr;
  engine::GameObject* panel_buku = nullptr;
  engine::AudioSource* audio_cc_buku = nullptr;
  engine::AudioClip* suara_buku = nullptr;
  engine::AudioClip* suara_ambil_item = nullptr;
  game::sc_gerakan_monster* sc_Gerakan_Monster = nullptr;

  // Runtime state.
  int id_isi_buku = 0;
  std::string str_judul;
  std::string str_isi;
  bool bs_tekan_space_buku = false;  // desktop
  bool lg_baca_buku = false;         // desktop

  // Engine hooks.
  void awake() override;
  void update() override;  // desktop Space key, a controller's next button on touch

  void munculkan_buku();
  void fungsi_tombol_next_buku();
  void ganti_text_buku();
  void transcribe_page();  // the page's title and its text, as shown
  engine::Sequence proses_fungsi_tombol_next_buku();

  static void describe(engine::TypeBuilder<sc_isi_buku>& t);
};

}  // namespace game
