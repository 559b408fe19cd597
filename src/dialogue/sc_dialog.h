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
  void baca_tombol_keyboard();   // Escape and Return (desktop; touch with a controller)
  void atur_kursor();            // desktop: a free pointer while a panel takes clicks
  void jeda_saat_jendela_ditinggal();  // both: pauses when the window loses the focus in play

  static void describe(engine::TypeBuilder<sc_dialog>& t);
};

}  // namespace game
