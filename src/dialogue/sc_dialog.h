// The dialogue presenter: types each line letter by letter, runs the script of
// every dialogue id, and owns the task banner, the final choice panel, the pause
// panel and the game-over panel with its ending sounds.
//
// Desktop twin "sc_dialog_PC" (desktop = true): Space/Escape/Return keys, no
// interact button or advertisement, blocks the first-person controller while a
// panel is open, and a few desktop wordings in the endings' script.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/forward.h"
#include "platform/core/sequence.h"

namespace game {
class sc_aksi_player;
class sc_gerakan_temen;
class sc_gerakan_agen_mib;
class sc_gerakan_monster;
class CharacterControl;
class FirstPersonController;
class inter_iklan;

class sc_dialog : public engine::Component {
 public:
  bool desktop = false;

  // Editor-set references.
  engine::Label* Text_nama_orang = nullptr;
  engine::Label* Text_dialognya = nullptr;
  engine::Label* Text_task = nullptr;
  engine::Label* text_interact = nullptr;
  engine::Label* text_ending_ke = nullptr;
  engine::Label* Text_pesan_game_over = nullptr;
  engine::Label* Text_judul_what_you_choose = nullptr;
  engine::Label* Text_join_them = nullptr;
  engine::Label* Text_hit_him = nullptr;
  engine::GameObject* panel_dialog = nullptr;
  engine::GameObject* pintu_freezer = nullptr;
  engine::GameObject* bg_task = nullptr;  // carries the banner's image widget
  engine::GameObject* sakelar = nullptr;
  engine::GameObject* tombol_2x_interact = nullptr;  // touch edition only
  engine::GameObject* Cube_pemuncul_monster = nullptr;
  engine::GameObject* tombol_next_dialog = nullptr;
  engine::GameObject* map_besar = nullptr;
  engine::GameObject* map_kecil = nullptr;
  engine::GameObject* isi_freezer_room = nullptr;
  engine::GameObject* monster_baru = nullptr;
  engine::GameObject* bg_dialog = nullptr;
  engine::GameObject* bg_dialog_pilihan = nullptr;
  engine::GameObject* Panel_putih_flash = nullptr;  // carries an animation controller
  engine::GameObject* Panel_game_over = nullptr;
  engine::GameObject* tombol_game_over = nullptr;
  engine::GameObject* Panel_pause = nullptr;
  engine::GameObject* Panel_hitam_aja = nullptr;
  engine::GameObject* panel_konfirmasi_hapus = nullptr;  // "delete all data?" (yes / no) on the pause panel
  engine::GameObject* Panel_opsi = nullptr;  // the options screen, opened from the pause panel
  engine::Animator* anim_cc_game_over = nullptr;
  engine::Image* gambar_item_1 = nullptr;
  engine::Image* gambar_item_2 = nullptr;
  engine::Image* gambar_item_3 = nullptr;
  game::sc_aksi_player* sc_Aksi_Player = nullptr;
  game::sc_gerakan_temen* sc_Gerakan_Temen = nullptr;
  game::sc_gerakan_agen_mib* sc_Gerakan_Agen_Mib = nullptr;
  game::CharacterControl* characterControl = nullptr;  // touch edition
  game::FirstPersonController* firstPersonControl = nullptr;  // desktop edition
  game::sc_gerakan_monster* sc_Gerakan_Monster = nullptr;
  game::inter_iklan* inter_Iklan = nullptr;  // touch edition only
  engine::NavAgent* nav_monster = nullptr;   // the monster's agent, frozen while a dialogue runs
  engine::AudioSource* audio_cc_suara_efek = nullptr;
  engine::AudioSource* audio_cc_Bagian_suara_ending_1 = nullptr;
  engine::AudioSource* audio_cc_Bagian_suara_ending_2 = nullptr;
  engine::AudioClip* suara_flash = nullptr;
  engine::AudioClip* suara_klik = nullptr;
  engine::AudioClip* suara_gong_ending = nullptr;

  // Runtime state.
  std::string str_text_ending;
  std::string str_dialog;
  std::string nama_orangnya;
  int id_dialog = 0;
  int dialog_ke = 0;
  bool ada_dialog = false;
  bool bisa_buka_sakelar = false;
  bool sudah_melihat_bekuan_es = false;
  bool bs_lanjut = false;  // desktop: Space may ask for the next line
  bool punya_linggis = false;
  bool punya_korek = false;
  int jumlah_kata = 0;
  int jumlah_skering_yg_terpasang = 0;
  float time_perkata = 0.f;  // editor-set
  float timer = 0.f;
  float kec_awal_monster = 0.f;
  bool bs_tekan_esc = false;     // desktop
  bool bs_tunggu_enter = false;  // desktop: Return held since the options screen closed
  bool dlm_mode_pause = false;   // desktop
  bool sudah_game_over = false;  // desktop

  // Engine hooks.
  void awake() override;
  void update() override;  // typing, then the desktop keys

  // Lines and the script.
  void ini_dialognya();
  void munculkan_panel_dialog(bool aktif);
  void invoke_jeda_dialog();
  void invoke_munculkan_flash_mib();

  // Task banner and inventory checks.
  void munculkan_task(bool aktif, const std::string& isi_task, int id);
  void cek_jumlah_sekring_yg_udah();
  void cek_punya_linggis();
  void cek_punya_korek();

  // Choice, game over, pause.
  void hilangkan_panel_dialog_pilihan();
  void munculkan_game_over_1();
  engine::Sequence invoke_panel_game_over_muncul(int durasi1);
  void efek_suara_ending();
  engine::Sequence FadeIn(engine::AudioSource* audioSource, float FadeTime);
  void fungsi_tombol_pause();
  void fungsi_tombol_pause_continue();
  void fungsi_tombol_home();
  void fungsi_tombol_hapus_data();   // DELETE ALL DATA: asks first
  void fungsi_tombol_batal_hapus();  // NO: back to the pause panel

  // Helpers shared by the files of this class.
  void ketik_huruf();            // one step of the letter-by-letter typing
  void baca_tombol_keyboard();   // desktop: Escape and Return
  void atur_kursor();            // desktop: a free pointer while a panel takes clicks

  template <class Table>
  static void describe(Table& t) {
    t.field("Text_nama_orang", &sc_dialog::Text_nama_orang);
    t.field("Text_dialognya", &sc_dialog::Text_dialognya);
    t.field("Text_task", &sc_dialog::Text_task);
    t.field("text_interact", &sc_dialog::text_interact);
    t.field("text_ending_ke", &sc_dialog::text_ending_ke);
    t.field("Text_pesan_game_over", &sc_dialog::Text_pesan_game_over);
    t.field("Text_judul_what_you_choose", &sc_dialog::Text_judul_what_you_choose);
    t.field("Text_join_them", &sc_dialog::Text_join_them);
    t.field("Text_hit_him", &sc_dialog::Text_hit_him);
    t.field("panel_dialog", &sc_dialog::panel_dialog);
    t.field("pintu_freezer", &sc_dialog::pintu_freezer);
    t.field("bg_task", &sc_dialog::bg_task);
    t.field("sakelar", &sc_dialog::sakelar);
    t.field("tombol_2x_interact", &sc_dialog::tombol_2x_interact);
    t.field("Cube_pemuncul_monster", &sc_dialog::Cube_pemuncul_monster);
    t.field("tombol_next_dialog", &sc_dialog::tombol_next_dialog);
    t.field("map_besar", &sc_dialog::map_besar);
    t.field("map_kecil", &sc_dialog::map_kecil);
    t.field("isi_freezer_room", &sc_dialog::isi_freezer_room);
    t.field("monster_baru", &sc_dialog::monster_baru);
    t.field("bg_dialog", &sc_dialog::bg_dialog);
    t.field("bg_dialog_pilihan", &sc_dialog::bg_dialog_pilihan);
    t.field("Panel_putih_flash", &sc_dialog::Panel_putih_flash);
    t.field("Panel_game_over", &sc_dialog::Panel_game_over);
    t.field("tombol_game_over", &sc_dialog::tombol_game_over);
    t.field("Panel_pause", &sc_dialog::Panel_pause);
    t.field("Panel_opsi", &sc_dialog::Panel_opsi);
    t.field("Panel_hitam_aja", &sc_dialog::Panel_hitam_aja);
    t.field("panel_konfirmasi_hapus", &sc_dialog::panel_konfirmasi_hapus);
    t.field("anim_cc_game_over", &sc_dialog::anim_cc_game_over);
    t.field("gambar_item_1", &sc_dialog::gambar_item_1);
    t.field("gambar_item_2", &sc_dialog::gambar_item_2);
    t.field("gambar_item_3", &sc_dialog::gambar_item_3);
    t.field("sc_Aksi_Player", &sc_dialog::sc_Aksi_Player);
    t.field("sc_Gerakan_Temen", &sc_dialog::sc_Gerakan_Temen);
    t.field("sc_Gerakan_Agen_Mib", &sc_dialog::sc_Gerakan_Agen_Mib);
    t.field("characterControl", &sc_dialog::characterControl);
    t.field("firstPersonControl", &sc_dialog::firstPersonControl);
    t.field("sc_Gerakan_Monster", &sc_dialog::sc_Gerakan_Monster);
    t.field("inter_Iklan", &sc_dialog::inter_Iklan);
    t.field("nav_monster", &sc_dialog::nav_monster);
    t.field("audio_cc_suara_efek", &sc_dialog::audio_cc_suara_efek);
    t.field("audio_cc_Bagian_suara_ending_1", &sc_dialog::audio_cc_Bagian_suara_ending_1);
    t.field("audio_cc_Bagian_suara_ending_2", &sc_dialog::audio_cc_Bagian_suara_ending_2);
    t.field("suara_flash", &sc_dialog::suara_flash);
    t.field("suara_klik", &sc_dialog::suara_klik);
    t.field("suara_gong_ending", &sc_dialog::suara_gong_ending);
    t.field("str_text_ending", &sc_dialog::str_text_ending);
    t.field("str_dialog", &sc_dialog::str_dialog);
    t.field("nama_orangnya", &sc_dialog::nama_orangnya);
    t.field("id_dialog", &sc_dialog::id_dialog);
    t.field("dialog_ke", &sc_dialog::dialog_ke);
    t.field("ada_dialog", &sc_dialog::ada_dialog);
    t.field("bisa_buka_sakelar", &sc_dialog::bisa_buka_sakelar);
    t.field("sudah_melihat_bekuan_es", &sc_dialog::sudah_melihat_bekuan_es);
    t.field("bs_lanjut", &sc_dialog::bs_lanjut);
    t.field("punya_linggis", &sc_dialog::punya_linggis);
    t.field("punya_korek", &sc_dialog::punya_korek);
    t.field("jumlah_kata", &sc_dialog::jumlah_kata);
    t.field("jumlah_skering_yg_terpasang", &sc_dialog::jumlah_skering_yg_terpasang);
    t.field("time_perkata", &sc_dialog::time_perkata);
    t.field("timer", &sc_dialog::timer);
    t.field("kec_awal_monster", &sc_dialog::kec_awal_monster);
    t.field("bs_tekan_esc", &sc_dialog::bs_tekan_esc);
    t.field("dlm_mode_pause", &sc_dialog::dlm_mode_pause);
    t.field("sudah_game_over", &sc_dialog::sudah_game_over);
    t.method("fungsi_tombol_pause", &sc_dialog::fungsi_tombol_pause);
    t.method("fungsi_tombol_pause_continue", &sc_dialog::fungsi_tombol_pause_continue);
    t.method("fungsi_tombol_home", &sc_dialog::fungsi_tombol_home);
    t.method("fungsi_tombol_hapus_data", &sc_dialog::fungsi_tombol_hapus_data);
    t.method("fungsi_tombol_batal_hapus", &sc_dialog::fungsi_tombol_batal_hapus);
    t.method("invoke_jeda_dialog", &sc_dialog::invoke_jeda_dialog);
    t.method("invoke_munculkan_flash_mib", &sc_dialog::invoke_munculkan_flash_mib);
  }
};

}  // namespace game
