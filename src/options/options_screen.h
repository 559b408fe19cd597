// The options screen, opened from the main menu and from the pause panel: one
// section at a time (display, sound, controls, keys on the desktop, text),
// chosen by its tab. Everything is changed by pointer (the rows' buttons) or
// by the menu actions: up and down move the focus through the tabs, the rows
// and the buttons below them, left and right step the focused row (or change
// the section on the tabs), accept clicks it, back closes the screen. Every
// change is stored and takes effect at once.
//
// The brightness calibration picture is a dark square with a mark drawn at
// the brightness the game would show it: the player raises the brightness
// until the mark is barely visible.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/forward.h"
#include "platform/core/math.h"

namespace game {

class OptionRow;

class OptionsScreen : public engine::Component {
 public:
  // Editor-set references.
  engine::GameObject* Panel_opsi = nullptr;
  std::vector<engine::GameObject*> bagian;     // the sections, in the tabs' order
  std::vector<engine::Label*> tab;             // each section's tab caption
  engine::Image* sorotan_tab = nullptr;        // lit while the tabs have the focus
  std::vector<engine::GameObject*> tombol_bawah;  // buttons under the rows (reset keys, back)
  engine::Label* teks_peringatan = nullptr;   // a key bound to two actions
  engine::Image* gambar_tanda = nullptr;       // the calibration picture's mark
  engine::AudioSource* audio_tombol = nullptr;
  engine::AudioClip* suara_klik = nullptr;

  // Runtime state.
  int bagian_aktif = 0;
  int fokus = 0;  // 0 the tabs, then the section's rows, then the buttons below

  void awake() override;
  void update() override;

  void fungsi_tombol_buka_opsi();
  void fungsi_tombol_tutup_opsi();
  void fungsi_tombol_bagian(int index);
  void fungsi_tombol_reset_tombol();  // every key back to its default

  bool is_open() const;
  // ---- from the rows ----
  void wait_for_key(OptionRow& row);
  void clicked();
  const OptionRow* waiting_row() const { return menunggu_; }

  static void describe(engine::TypeBuilder<OptionsScreen>& t);

 private:
  std::vector<OptionRow*> rows() const;  // of the shown section, top to bottom
  std::vector<engine::GameObject*> buttons_below() const;  // the shown ones
  void take_key();
  void navigate();
  void show();

  OptionRow* menunggu_ = nullptr;  // the key row waiting for a key
  bool keys_used_ = false;         // the focus shows once the keys move it
  long wait_frame_ = -1;           // the key that started the wait is not the new key
  engine::Color mark_color_{0.f};
};

}  // namespace game
