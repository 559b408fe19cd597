// The layout of every shipped scene at four screen shapes (16:9, 4:3, 21:9 and
// a 19.5:9 phone): in each state a player meets, no two elements he can see
// overlap, unless listed below with the reason, and every label's text fits
// its box.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/input/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/text_fit.h"
#include "platform/ui/ui_layout.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/ui_visibility.h"
#include "support/headless_game.h"

namespace {

using engine::GameObject;
using engine::Vec2;

// Pairs that may overlap, and why.
const std::set<std::pair<std::string, std::string>> kMayOverlap = {
    {"gambar_item_1", "image_border_1"},  // the border frames the slot's picture
    {"gambar_item_2", "image_border_2"},
    {"gambar_item_3", "image_border_3"},
    {"ini_text_not_match", "Text_nothing_found"},  // one refusal notice at a time, in one place
};

// Tries the pair both ways round, since check_state names a pair in layout order and the table
// fixes no order.
bool may_overlap(const std::string& a, const std::string& b) {
  return kMayOverlap.count({a, b}) || kMayOverlap.count({b, a});
}

// One screen situation to check. check_scene applies hide before show, so a name in both lists
// ends up active; menu_states relies on this.
struct State {
  const char* name;
  std::vector<const char*> show;
  std::vector<const char*> hide;
};

// Switched off before every game state, so each state starts without them and turns on just what
// it needs: "pause" brings back Panel_pause and leaves the other panels off.
const std::vector<const char*> kStoryPanels = {
    "panel_dialog", "panel_buku", "Panel_pause", "Panel_game_over", "Panel_efek_darah", "efek_glitch",
    "Panel_putih_flash", "Panel_hitam_aja", "Panel_hitam_penutup_cerita", "Panel_hitam_pembuka",
    "Text_nothing_found"};
const std::vector<const char*> kHud = {"bg_task", "progressbarnya", "Panel_update_cekpoint", "text_not_match",
                                       "tombol_2x_interact"};

// The options screen, one section at a time, over the pause panel or the menu.
void add_option_states(std::vector<State>& states, std::vector<const char*> under) {
  const std::vector<const char*> sections = {"bagian_tampilan", "bagian_suara", "bagian_kontrol", "bagian_tombol",
                                             "bagian_teks"};
  for (const char* section : sections) {
    // The section's object name doubles as the state's name, so a failure message says which
    // section was open.
    State s{section, under, {}};
    s.show.push_back("Panel_opsi");
    s.show.push_back(section);
    // The other four sections are switched off explicitly, so one that the scene leaves active is
    // not reported as overlapping the section under test.
    for (const char* other : sections)
      if (other != section) s.hide.push_back(other);
    states.push_back(s);
  }
}

// Seven situations of play plus one for each of the five options sections, twelve in all. What a
// state doesn't list stays as the scene and the caller's hidden list left it.
std::vector<State> game_states() {
  std::vector<State> states = {
      {"play", kHud, {}},
      // While a dialogue is shown the touch edition hides its interact buttons,
      // the interact caption is blank, and no progress runs (the pointer
      // highlights nothing).
      {"dialogue", {"panel_dialog", "bg_dialog", "tombol_next_dialog"},
       {"bg_dialog_pilihan", "tombol_2x_interact", "text_interact", "progressbarnya"}},
      {"choice", {"panel_dialog", "bg_dialog_pilihan"},
       {"bg_dialog", "tombol_next_dialog", "tombol_2x_interact", "text_interact", "progressbarnya"}},
      {"book", {"panel_buku", "tombol_next_buku"}, {}},
      {"pause", {"Panel_pause"}, {"panel_konfirmasi_hapus"}},
      {"delete confirmation", {"Panel_pause", "panel_konfirmasi_hapus"}, {}},
      {"game over", {"Panel_game_over", "tombol_game_over"}, {}},
  };
  add_option_states(states, {"Panel_pause"});
  return states;
}

std::vector<State> menu_states() {
  // The first four states hide this whole list and then show their own part of it. "rating", for
  // example, switches off all eight and brings four back. A new top-level menu element belongs
  // here too if it must not show through in these states.
  const std::vector<const char*> all = {"Button2x_utama", "Button2x_pilih_bahasa", "panel_rating", "Panel_prolog",
                                        "Panel_hitam", "judul_game", "Image_tarsimbelo", "Button2x_donate"};
  std::vector<State> states = {
      {"main buttons", {"Button2x_utama", "Image_tarsimbelo", "Button2x_donate"}, all},
      {"languages", {"Button2x_pilih_bahasa", "Image_tarsimbelo", "Button2x_donate"}, all},
      {"rating", {"Button2x_utama", "Image_tarsimbelo", "Button2x_donate", "panel_rating"}, all},
      {"prologue", {"Panel_prolog", "Text_enter_continue"}, all},
  };
  // Unlike the states above, these hide only the other options sections; the rest of the menu
  // stays as the scene opened it.
  add_option_states(states, {"Button2x_utama", "Image_tarsimbelo", "Button2x_donate"});
  return states;
}

// The longest texts the game writes into labels that start empty.
const std::vector<std::pair<const char*, const char*>> kLongest = {
    {"Text_dialognya", "Ia percaya dengan mengorbankan 7 manusia maka segala keinginannya akan terwujud"},
    {"Text_nama_orang", "Pria misterius:"},
    {"text_ending_ke", "Ending 3/3"},
    {"Text_pesan_game_over", "\"Saya tidak mengingat apa-apa yang terjadi di hari itu\""},
    {"Text_judul_what_you_choose", "What you choose ?"},
    {"Text_join_them", "[Y] Ikut bergabung"},
    {"Text_hit_him", "[N] Pukul dia"},
    {"text_interact", "[E] Interact"},
    {"text_keterangan_progress", "Mencairkan es..."},
    {"ini_text_not_match", "*door is locked\nNeed a key to open it"},
    {"text_new_game", "MAIN BARU"},
    {"text_load_game", "LANJUTKAN"},
    {"text_exit_game", "EXIT GAME"},
    {"text_indonesia", "INDONESIAN"},
    {"text_judul_prolog", "Prologue"},
    {"opsi_display_mode_nilai", "TANPA BINGKAI"},
    {"opsi_text_size_nilai", "TERBESAR"},
    {"opsi_key_choice_yes_nilai", "TEKAN TOMBOL..."},
    {"opsi_key_next_nilai", "BACKSPACE"},
    {"teks_peringatan_opsi", "BACKSPACE dipakai untuk beberapa aksi: PILIHAN: BERGABUNG, DIALOG BERIKUTNYA"},
};

struct Aspect {
  const char* name;
  Vec2 screen;
};
const Aspect kAspects[] = {{"16:9", {1920, 1080}}, {"4:3", {1024, 768}}, {"21:9", {2560, 1080}}, {"19.5:9", {2340, 1080}}};

// Returns every object of that name, as names need not be unique, or an empty list if there is
// none. The pointers are borrowed from the scene and must not outlive it.
std::vector<GameObject*> named(const engine::Scene& s, const std::string& name) {
  std::vector<GameObject*> out;
  for (const auto& o : s.objects())
    if (o->name() == name) out.push_back(o.get());
  return out;
}

// A name the scene lacks changes nothing and reports nothing. That lets one list serve both
// editions' scenes, but a renamed object silently drops out of its states.
void set_active(engine::Scene& s, const char* name, bool on) {
  for (GameObject* o : named(s, name)) o->set_active(on);
}

// Climbs the parent chain starting at the object itself, so an object counts as inside itself.
bool inside(const GameObject& o, const GameObject& ancestor) {
  for (const GameObject* p = &o; p; p = p->parent())
    if (p == &ancestor) return true;
  return false;
}

// What a player sees: drawn, not a full-screen backdrop, and not covered.
bool seen_element(engine::Scene& s, const engine::UiNode& n, Vec2 screen) {
  const GameObject& o = *n.object;
  const auto* label = o.get<engine::Label>();
  const auto* image = o.get<engine::Image>();
  const bool text = label && label->active_and_enabled() && !label->text.empty() && label->color.a > 0.f;
  const bool picture = image && image->active_and_enabled() && image->color.a > 0.05f;
  if (!text && !picture) return false;
  const Vec2 size = n.screen.size();
  // Applies to pictures without text only. At 1920x1080 the limit is 1,866,240 square pixels, so a
  // 1920x1000 picture (1,920,000) is left out and a 1600x1000 one is kept.
  if (!text && size.x * size.y > 0.9f * screen.x * screen.y) return false;  // a veil over the screen
  return engine::visibility_of(s, o, screen).visible;
}

void check_state(engine::Scene& s, const std::string& where, Vec2 screen) {
  // Must stay alive and unchanged for the whole function, because seen holds pointers into it.
  const std::vector<engine::UiNode> nodes = engine::lay_out_ui(s, screen);
  std::vector<const engine::UiNode*> seen;
  for (const auto& n : nodes)
    if (seen_element(s, n, screen)) seen.push_back(&n);
  auto* ui = s.system<engine::UiSystem>();
  for (const engine::UiNode* n : seen) {
    auto* label = n->object->get<engine::Label>();
    if (!label || label->text.empty()) continue;
    engine::Font* font = ui->default_font(label->bold);
    // A missing font ends only this call: the overlap check for this state is skipped, and
    // check_scene goes on to the next one.
    ASSERT_TRUE(font);
    // The rectangle is in screen pixels while the text is measured in the label's own units, so
    // the scale is divided out: 600x90 pixels at a scale of 1.5 is a 400x60 box.
    const Vec2 box = n->screen.size() / n->pixel_scale;
    EXPECT_TRUE(engine::text_fits(*font, *label, box))
        << where << ": \"" << label->text << "\" does not fit " << n->object->name() << " (" << box.x << "x" << box.y
        << ")";
  }
  // Takes each pair once, the earlier element as a and the later as b; the sits_on test below
  // depends on that order.
  for (size_t i = 0; i < seen.size(); ++i)
    for (size_t j = i + 1; j < seen.size(); ++j) {
      const GameObject& a = *seen[i]->object;
      const GameObject& b = *seen[j]->object;
      // A child is expected to lie on its parent, so pairs on one parent chain are not compared.
      // Siblings are.
      if (inside(a, b) || inside(b, a) || may_overlap(a.name(), b.name())) continue;
      const engine::Rect& p = seen[i]->screen;
      const engine::Rect& q = seen[j]->screen;
      // A later element wholly on an earlier picture sits on its panel.
      const bool sits_on = a.get<engine::Image>() && q.min.x >= p.min.x - 1.f && q.min.y >= p.min.y - 1.f &&
                           q.max.x <= p.max.x + 1.f && q.max.y <= p.max.y + 1.f;
      if (sits_on) continue;
      // Width of the shared strip, negative when the two are apart: spans 100..300 and 280..400
      // give 20, while 100..300 and 320..400 give -20.
      const float w = std::min(p.max.x, q.max.x) - std::max(p.min.x, q.min.x);
      const float h = std::min(p.max.y, q.max.y) - std::max(p.min.y, q.min.y);
      // Both sides must exceed one pixel, so touching edges and rounding pass. The check doesn't
      // stop at a failure, so one run lists all overlapping pairs of the state.
      EXPECT_FALSE(w > 1.f && h > 1.f) << where << ": " << a.name() << " overlaps " << b.name();
    }
}

void check_scene(const std::string& scene, const std::vector<State>& states, const std::vector<const char*>& hidden) {
  for (const Aspect& aspect : kAspects) {
    for (const State& state : states) {
      // A fresh game for each shape and state, so activation flags and texts forced for one state
      // can't leak into the next.
      test::HeadlessGame game;
      game.store->set_int("bahasa", 1);  // the longer language
      game.engine.service<engine::Input>()->set_screen_size(aspect.screen);
      game.engine.load_scene_now(scene);
      // Lets the scene's scripts do their first work before the state is forced on it. No frame
      // runs after this, so they can't undo the flags, texts and alphas set below before
      // check_state measures them.
      game.run(0.1);
      engine::Scene& s = *game.engine.scene();
      // The order matters: the common list goes off first, then the state's own hide list, and
      // show comes last so that it wins.
      for (const char* name : hidden) set_active(s, name, false);
      for (const char* name : state.hide) set_active(s, name, false);
      for (const char* name : state.show) set_active(s, name, true);
      // Written in every state, whether or not the label is showing; check_state measures only
      // those that can be seen.
      for (const auto& [name, text] : kLongest)
        for (GameObject* o : named(s, name))
          if (auto* l = o->get<engine::Label>()) l->text = text;
      // Faded panels are checked as they look once faded in.
      for (auto* g : s.find_components<engine::CanvasGroup>()) g->alpha = 1.f;
      check_state(s, scene + " " + aspect.name + " " + state.name, aspect.screen);
    }
  }
}

TEST(Layout, GameScenes) {
  for (const char* scene : {"scene_gamePC", "Scene_fps_fix"}) check_scene(scene, game_states(), kStoryPanels);
}

// No common hidden list is needed, since the menu states carry their own hide lists.
TEST(Layout, Menus) {
  for (const char* scene : {"main_menu_PC", "main_menu"}) check_scene(scene, menu_states(), {});
}

// These scenes have no states to choose between, so they are checked as they stand after the first
// 0.1 s, with the longest texts and full group alpha still applied.
TEST(Layout, SplashAndLoading) {
  for (const char* scene : {"splash_screen", "splash_screen_PC", "loading_screen"})
    check_scene(scene, {{"as it opens", {}, {}}}, {});
}

}  // namespace
