// The main menu: new game (progress reset, title sequence, prologue), language
// choice, links, the rating request and quitting; then it loads the game scene.
//
// Desktop twin "sc_main_menu_PC" (desktop = true): no rating panel, Return enters
// the game ("scene_gamePC"), visible cursor, "NEW GAME" caption.
// CONTINUE enters the game scene of the edition and leaves the store alone.
#pragma once

#include "platform/core/component.h"
#include "platform/core/forward.h"
#include "platform/core/sequence.h"

namespace game {

class sc_main_menu : public engine::Component {
 public:
  bool desktop = false;

  // Editor-set references.
  engine::GameObject* Button2x_utama = nullptr;
  engine::GameObject* Button2x_pilih_bahasa = nullptr;
  engine::GameObject* panel_rating = nullptr;  // touch edition only
  engine::GameObject* Image_tarsimbelo = nullptr;
  engine::GameObject* Button2x_donate = nullptr;
  engine::GameObject* Panel_prolog = nullptr;
  engine::GameObject* Text_enter_continue = nullptr;
  engine::Label* text_new_game = nullptr;
  engine::Label* text_load_game = nullptr;
  engine::Label* text_test = nullptr;
  engine::Label* text_pilih_bahasa = nullptr;
  engine::Label* text_exit_game = nullptr;
  engine::Label* text_inggris = nullptr;
  engine::Label* text_indonesia = nullptr;
  engine::Label* text_back = nullptr;
  engine::Label* text_judul_prolog = nullptr;
  engine::Label* text_isi_prolog = nullptr;
  engine::Animator* anim_cc_panel_hitam = nullptr;
  engine::Animator* anim_cc_text_game = nullptr;
  engine::Animator* anim_cc_rate_us = nullptr;  // touch edition only
  engine::Animator* anim_cc_panel_prolog = nullptr;
  engine::AudioSource* audio_tombol = nullptr;
  engine::AudioClip* suara_klik = nullptr;

  // Runtime state.
  bool bs_lanjut = false;  // desktop: Return may start the game
  float durasi = 0.f;

  // Engine hooks.
  void awake() override;
  void update() override;  // desktop Return key

  void fungsi_tombol_new_game();
  engine::Sequence proses_start_game();
  void fungsi_tombol_load_game();
  void fungsi_tombol_pilih_bahasa();
  void fungsi_tombol_bahasa_inggris();
  void fungsi_tombol_bahasa_indonesia();
  void munculkan_tombol2x_utama();
  void fungsi_tombol_exit_game();
  void OpenURL(int id);
  void fungsi_tombol_rate_us();
  void fungsi_tombol_later_rate_us();
  void fungsi_tombol_lanjut();
  void isi_prolog();
  void ganti_bahasa();

  static void describe(engine::TypeBuilder<sc_main_menu>& t);

 private:
  const char* game_scene() const;  // "Scene_fps_fix", desktop "scene_gamePC"
};

}  // namespace game
