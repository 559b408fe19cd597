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
  void update() override;  // desktop Space key

  void munculkan_buku();
  void fungsi_tombol_next_buku();
  void ganti_text_buku();
  void transcribe_page();  // the page's title and its text, as shown
  engine::Sequence proses_fungsi_tombol_next_buku();

  template <class Table>
  static void describe(Table& t) {
    t.field("Text_judul_buku", &sc_isi_buku::Text_judul_buku);
    t.field("Text_isi_buku", &sc_isi_buku::Text_isi_buku);
    t.field("tombol_next_buku", &sc_isi_buku::tombol_next_buku);
    t.field("panel_buku", &sc_isi_buku::panel_buku);
    t.field("audio_cc_buku", &sc_isi_buku::audio_cc_buku);
    t.field("suara_buku", &sc_isi_buku::suara_buku);
    t.field("suara_ambil_item", &sc_isi_buku::suara_ambil_item);
    t.field("sc_Gerakan_Monster", &sc_isi_buku::sc_Gerakan_Monster);
    t.field("id_isi_buku", &sc_isi_buku::id_isi_buku);
    t.field("str_judul", &sc_isi_buku::str_judul);
    t.field("str_isi", &sc_isi_buku::str_isi);
    t.field("bs_tekan_space_buku", &sc_isi_buku::bs_tekan_space_buku);
    t.field("lg_baca_buku", &sc_isi_buku::lg_baca_buku);
    t.method("fungsi_tombol_next_buku", &sc_isi_buku::fungsi_tombol_next_buku);
  }
};

}  // namespace game
