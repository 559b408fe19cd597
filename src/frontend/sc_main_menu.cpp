/*
 * Drives the main menu from waking to the load of the game scene. Button handlers write the
 * language, progress and rating choices to the store, and the captions are then filled from what
 * is stored. A new game plays a timed opening that ends at the prologue; from there the confirm
 * key on desktop, or a bound button, loads the game. Resuming skips the opening and loads the
 * scene directly.
 */
#include "frontend/sc_main_menu.h"

#include <string>

#include "frontend/main_menu_texts.h"
#include "frontend/open_link.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/settings/key_bindings.h"
#include "platform/store/store.h"
#include "platform/ui/label.h"
#include "progress/engine_calls.h"
#include "progress/progress_keys.h"
#include "shared/edition.h"
#include "shared/scene_calls.h"

namespace game {
namespace {

using progress::set_active;
using progress::set_aksi;

// Labels may be left unbound in a scene; those are skipped.
void show(engine::Label* label, const std::string& text) {
  if (label) label->text = text;
}

// The menu is clicked with a free, visible pointer.
void free_cursor(engine::Engine& engine) {
  if (auto* in = engine.service<engine::Input>()) in->set_cursor_locked(false);
}

// The game's page on the store and the maker's two donation pages.
const char* link_setting(int id) {
  switch (id) {
    case 1: return "link_store_page";
    case 2: return "link_donate_1";
    case 3: return "link_donate_2";
    default: return nullptr;
  }
}

// A stored language other than the two leaves the menu's texts as they are.
bool bahasa_dikenal(const engine::Store& store) {
  const int bahasa = store.get_int(progress::key::bahasa);
  return bahasa == 0 || bahasa == 1;
}

// The store page of this application, addressed by its identifier.
std::string rating_page(const engine::Settings& settings) {
  // The identifier is percent-encoded on the way in; an address without the slot comes back
  // unchanged.
  return fill_link(settings.get("rating_page"), "{app_id}", settings.get("app_id"));
}

}  // namespace

void sc_main_menu::awake() {
  engine::Store& store = engine().store();
  if (desktop) free_cursor(engine());
  show(text_test, "bahasa:" + std::to_string(store.get_int(progress::key::bahasa)));
  set_active(Text_enter_continue, false);
  set_active(Panel_prolog, false);
  set_active(Button2x_pilih_bahasa, false);
  if (!desktop) {
    // The invitation needs both flags: it has been called for, and it has not yet been accepted.
    // The desktop menu leaves the panel untouched.
    if (store.get_int(progress::key::munculkan_rate_us) == 1 && store.get_int(progress::key::sudah_rate_us) == 0) {
      set_active(panel_rating, true);
      set_aksi(anim_cc_rate_us, 1);
    } else {
      set_active(panel_rating, false);
    }
  }
  ganti_bahasa();
}

void sc_main_menu::update() {
  // bs_lanjut is raised only at the end of the opening, so the confirm key does nothing before the
  // prompt is shown.
  if (!desktop || !bs_lanjut) return;
  auto* input = engine().service<engine::Input>();
  if (!input || !input->key(engine::bound_key(engine(), "confirm"))) return;
  set_active(Panel_prolog, false);
  engine().load_scene(game_scene());
  progress::play_once(audio_tombol, suara_klik);
  // Lowered so that a key still down in a later update does not request the scene again.
  bs_lanjut = false;
}

void sc_main_menu::fungsi_tombol_new_game() {
  progress::reset_progress(engine().store());
  progress::play_once(audio_tombol, suara_klik);
  start_sequence(proses_start_game());
}

engine::Sequence sc_main_menu::proses_start_game() {
  // The buttons go before the first wait, so they cannot be pressed again while the opening runs.
  set_active(Button2x_utama, false);
  set_active(Button2x_pilih_bahasa, false);
  set_active(Image_tarsimbelo, false);
  set_active(Button2x_donate, false);
  co_await engine::wait(1.f);
  set_aksi(anim_cc_panel_hitam, 1);
  co_await engine::wait(1.5f);
  set_aksi(anim_cc_text_game, 1);
  co_await engine::wait(1.5f);
  // Must come before the panel is shown and before the last wait: it fills both labels, which are
  // then transcribed, and sets durasi. The panel appears after 1 + 1.5 + 1.5 = 4 s, and the prompt
  // 5 s later at 9 s, or at 6.5 s when durasi is 2.5.
  isi_prolog();
  set_active(Panel_prolog, true);
  calls::transcribe_panel(engine(), text_judul_prolog);
  calls::transcribe_panel(engine(), text_isi_prolog);
  set_aksi(anim_cc_panel_prolog, 1);
  co_await engine::wait(durasi);
  set_active(Text_enter_continue, true);
  if (desktop) bs_lanjut = true;
}

// Resumes a saved game: the store stays as it is, and the game scene rebuilds
// itself from the last checkpoint.
void sc_main_menu::fungsi_tombol_load_game() {
  progress::play_once(audio_tombol, suara_klik);
  engine().load_scene(game_scene());
}

void sc_main_menu::fungsi_tombol_pilih_bahasa() {
  progress::play_once(audio_tombol, suara_klik);
  set_active(Button2x_pilih_bahasa, true);
  set_active(Button2x_utama, false);
}

void sc_main_menu::fungsi_tombol_bahasa_inggris() {
  progress::play_once(audio_tombol, suara_klik);
  // Stored before ganti_bahasa runs, because that reads the language back from the store.
  engine().store().set_int(progress::key::bahasa, 0);
  munculkan_tombol2x_utama();
  ganti_bahasa();
}

void sc_main_menu::fungsi_tombol_bahasa_indonesia() {
  progress::play_once(audio_tombol, suara_klik);
  engine().store().set_int(progress::key::bahasa, 1);
  munculkan_tombol2x_utama();
  ganti_bahasa();
}

void sc_main_menu::munculkan_tombol2x_utama() {
  progress::play_once(audio_tombol, suara_klik);
  set_active(Button2x_pilih_bahasa, false);
  set_active(Button2x_utama, true);
}

void sc_main_menu::fungsi_tombol_exit_game() {
  progress::play_once(audio_tombol, suara_klik);
  engine().quit();
}

void sc_main_menu::OpenURL(int id) {
  // An id outside 1 to 3 has no setting, so nothing is opened, though the click still sounds.
  if (const char* key = link_setting(id)) open_link(engine(), engine().settings().get(key));
  progress::play_once(audio_tombol, suara_klik);
}

void sc_main_menu::fungsi_tombol_rate_us() {
  progress::play_once(audio_tombol, suara_klik);
  // Recorded before the link is tried, so the invitation stays away on later visits even if the
  // address is refused.
  engine().store().set_int(progress::key::sudah_rate_us, 1);
  set_active(panel_rating, false);
  open_link(engine(), rating_page(engine().settings()));
}

// Nothing is stored: the invitation comes back on the next visit to the menu.
void sc_main_menu::fungsi_tombol_later_rate_us() { set_active(panel_rating, false); }

// The desktop flag alone selects the scene, so new and resumed games lead to the same one.
const char* sc_main_menu::game_scene() const { return scenes_of(edition_of(desktop)).game; }

// Bound to the touch prologue panel; a desktop scene may bind it too.
void sc_main_menu::fungsi_tombol_lanjut() {
  set_active(Panel_prolog, false);
  engine().load_scene(game_scene());
  progress::play_once(audio_tombol, suara_klik);
}

void sc_main_menu::isi_prolog() {
  engine::Store& store = engine().store();
  if (bahasa_dikenal(store)) {
    show(text_judul_prolog, menu_texts::prologue_title(progress::indonesian(store)));
    show(text_isi_prolog, menu_texts::prologue_text(progress::indonesian(store)));
  }
  // Set whatever the language, since the opening waits on it: 2.5 s with a checkpoint stored, 5 s
  // when it is 0.
  durasi = store.get_int(progress::key::cek_point) != 0 ? 2.5f : 5.f;
}

void sc_main_menu::ganti_bahasa() {
  const engine::Store& store = engine().store();
  // A stored value of 2, for example, returns here and the labels keep the text they had.
  if (!bahasa_dikenal(store)) return;
  const auto& c = menu_texts::captions(progress::indonesian(store), desktop);
  show(text_new_game, c.new_game);
  show(text_load_game, c.load_game);
  show(text_pilih_bahasa, c.pilih_bahasa);
  show(text_exit_game, c.exit_game);
  show(text_inggris, c.inggris);
  show(text_indonesia, c.indonesia);
  show(text_back, c.back);
}

}  // namespace game
