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

  template <class Table>
  static void describe(Table& t) {
    t.field("Button2x_utama", &sc_main_menu::Button2x_utama);
    t.field("Button2x_pilih_bahasa", &sc_main_menu::Button2x_pilih_bahasa);
    t.field("panel_rating", &sc_main_menu::panel_rating);
    t.field("Image_tarsimbelo", &sc_main_menu::Image_tarsimbelo);
    t.field("Button2x_donate", &sc_main_menu::Button2x_donate);
    t.field("Panel_prolog", &sc_main_menu::Panel_prolog);
    t.field("Text_enter_continue", &sc_main_menu::Text_enter_continue);
    t.field("text_new_game", &sc_main_menu::text_new_game);
    t.field("text_load_game", &sc_main_menu::text_load_game);
    t.field("text_test", &sc_main_menu::text_test);
    t.field("text_pilih_bahasa", &sc_main_menu::text_pilih_bahasa);
    t.field("text_exit_game", &sc_main_menu::text_exit_game);
    t.field("text_inggris", &sc_main_menu::text_inggris);
    t.field("text_indonesia", &sc_main_menu::text_indonesia);
    t.field("text_back", &sc_main_menu::text_back);
    t.field("text_judul_prolog", &sc_main_menu::text_judul_prolog);
    t.field("text_isi_prolog", &sc_main_menu::text_isi_prolog);
    t.field("anim_cc_panel_hitam", &sc_main_menu::anim_cc_panel_hitam);
    t.field("anim_cc_text_game", &sc_main_menu::anim_cc_text_game);
    t.field("anim_cc_rate_us", &sc_main_menu::anim_cc_rate_us);
    t.field("anim_cc_panel_prolog", &sc_main_menu::anim_cc_panel_prolog);
    t.field("audio_tombol", &sc_main_menu::audio_tombol);
    t.field("suara_klik", &sc_main_menu::suara_klik);
    t.field("bs_lanjut", &sc_main_menu::bs_lanjut);
    t.field("durasi", &sc_main_menu::durasi);
    t.method("fungsi_tombol_new_game", &sc_main_menu::fungsi_tombol_new_game);
    t.method("fungsi_tombol_load_game", &sc_main_menu::fungsi_tombol_load_game);
    t.method("fungsi_tombol_pilih_bahasa", &sc_main_menu::fungsi_tombol_pilih_bahasa);
    t.method("fungsi_tombol_bahasa_inggris", &sc_main_menu::fungsi_tombol_bahasa_inggris);
    t.method("fungsi_tombol_bahasa_indonesia", &sc_main_menu::fungsi_tombol_bahasa_indonesia);
    t.method("munculkan_tombol2x_utama", &sc_main_menu::munculkan_tombol2x_utama);
    t.method("fungsi_tombol_exit_game", &sc_main_menu::fungsi_tombol_exit_game);
    t.method("OpenURL", &sc_main_menu::OpenURL);
    t.method("fungsi_tombol_rate_us", &sc_main_menu::fungsi_tombol_rate_us);
    t.method("fungsi_tombol_later_rate_us", &sc_main_menu::fungsi_tombol_later_rate_us);
    t.method("fungsi_tombol_lanjut", &sc_main_menu::fungsi_tombol_lanjut);
  }

 private:
  const char* game_scene() const;  // "Scene_fps_fix", desktop "scene_gamePC"
};

}  // namespace game
