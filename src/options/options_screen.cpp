/*
 * Runs the options panel: its sections, the keyboard or controller focus, and the wait for a new
 * key. While the panel is open, update() either takes a key for the waiting row or moves the
 * focus, never both in one frame, then redraws everything from the settings. The focus is a single
 * index over the tabs (0), the rows of the active section (from 1) and then the visible buttons
 * below, and navigate() and show() must count it alike. Rows change the settings themselves and
 * call back here for the click sound and to start a key wait.
 */
#include "options/options_screen.h"

#include <algorithm>
#include <string>

#include "options/option_row.h"
#include "options/option_texts.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/core/type_registry.h"
#include "platform/input/input.h"
#include "platform/input/menu_actions.h"
#include "platform/settings/key_bindings.h"
#include "platform/settings/option_table.h"
#include "platform/settings/player_settings.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_system.h"
#include "progress/progress_keys.h"
#include "shared/scene_calls.h"

namespace game {

namespace {

// Walks depth first, a parent before its children, so the focus order follows the object tree. An
// inactive object hides its whole branch, which keeps the focus off rows that can't be seen.
void collect_rows(engine::GameObject& o, std::vector<OptionRow*>& out) {
  if (!o.active_self()) return;
  if (auto* row = o.get<OptionRow>()) out.push_back(row);
  for (auto* child : o.children()) collect_rows(*child, out);
}

// Only the alpha changes: the image stays active and is merely transparent when unlit.
void light(engine::Image* image, bool on) {
  if (image) image->color.a = on ? 0.22f : 0.f;
}

// The highlight is found by name, the button's own plus "_sorot"; a button without such a child
// simply gets no highlight.
engine::Image* highlight_of(engine::GameObject* button) {
  engine::GameObject* h = button ? button->find_child(button->name() + "_sorot") : nullptr;
  return h ? h->get<engine::Image>() : nullptr;
}

}  // namespace

void OptionsScreen::awake() {
  // The original colour is the base for the brightness preview; scaling the shown colour instead
  // would compound from frame to frame.
  if (gambar_tanda) mark_color_ = gambar_tanda->color;
  calls::set_active(Panel_opsi, false);
}

bool OptionsScreen::is_open() const { return Panel_opsi && Panel_opsi->active_in_hierarchy(); }

void OptionsScreen::fungsi_tombol_buka_opsi() {
  clicked();
  calls::set_active(Panel_opsi, true);
  keys_used_ = false;
  // This activates the first section and puts the focus on the tabs, so the focus on the first row
  // has to be set after it.
  fungsi_tombol_bagian(0);
  fokus = rows().empty() ? 0 : 1;
  show();
}

void OptionsScreen::fungsi_tombol_tutup_opsi() {
  clicked();
  // Dropping the wait here keeps a row from catching a key when the panel is opened again.
  menunggu_ = nullptr;
  calls::set_active(Panel_opsi, false);
}

void OptionsScreen::fungsi_tombol_bagian(int index) {
  if (bagian.empty()) return;
  // An index outside the list lands on the nearest section instead of failing.
  bagian_aktif = std::clamp(index, 0, static_cast<int>(bagian.size()) - 1);
  for (size_t i = 0; i < bagian.size(); ++i) calls::set_active(bagian[i], static_cast<int>(i) == bagian_aktif);
  menunggu_ = nullptr;
  fokus = 0;
  show();
}

void OptionsScreen::fungsi_tombol_reset_tombol() {
  clicked();
  menunggu_ = nullptr;
  if (auto* settings = engine().service<engine::PlayerSettings>()) {
    std::vector<std::string> keys;
    // Just the key options are collected, so the other settings keep their values.
    for (const auto& action : engine::key_actions()) keys.push_back(engine::key_option(action));
    settings->reset(keys);
  }
  show();
}

void OptionsScreen::wait_for_key(OptionRow& row) {
  menunggu_ = &row;
  // The frame is noted so that take_key() can skip it: the Return that started the wait would
  // otherwise be bound at once.
  wait_frame_ = static_cast<long>(engine().time().frame);
}

void OptionsScreen::clicked() { calls::play_once(audio_tombol, suara_klik); }

std::vector<OptionRow*> OptionsScreen::rows() const {
  std::vector<OptionRow*> out;
  // A null section yields no rows, the same as an index out of range.
  if (bagian_aktif >= 0 && bagian_aktif < static_cast<int>(bagian.size()) && bagian[bagian_aktif])
    collect_rows(*bagian[bagian_aktif], out);
  return out;
}

std::vector<engine::GameObject*> OptionsScreen::buttons_below() const {
  std::vector<engine::GameObject*> out;
  for (auto* b : tombol_bawah)
    if (b && b->active_in_hierarchy()) out.push_back(b);
  return out;
}

void OptionsScreen::update() {
  if (!is_open()) return;
  // The two are exclusive so that a key meant for binding can't also move the focus or close the
  // panel.
  if (menunggu_) take_key();
  else navigate();
  // navigate() may have just closed the panel, so it is asked again.
  if (is_open()) show();
}

// The first key pressed after the wait began is the action's new key; Escape
// gives up and keeps the old one.
void OptionsScreen::take_key() {
  const auto* input = engine().service<engine::Input>();
  if (!input || static_cast<long>(engine().time().frame) == wait_frame_) return;
  for (const std::string& key : input->keys_pressed()) {
    OptionRow* row = menunggu_;
    // Cleared before the key is judged, so the wait ends for Escape as well as for a new key. With
    // no key pressed the loop body doesn't run and the wait goes on.
    menunggu_ = nullptr;
    if (key == "escape") return;
    if (auto* settings = engine().service<engine::PlayerSettings>()) settings->set(row->opsi, key);
    return;
  }
}

void OptionsScreen::navigate() {
  const auto* input = engine().service<engine::Input>();
  if (!input) return;
  using engine::MenuAction;
  const auto row_list = rows();
  const auto below = buttons_below();
  const int count = 1 + static_cast<int>(row_list.size() + below.size());
  // The rows or buttons may have become fewer since the last frame, and the indexing below needs a
  // focus within the current count.
  fokus = std::clamp(fokus, 0, count - 1);
  for (auto a : {MenuAction::up, MenuAction::down, MenuAction::left, MenuAction::right, MenuAction::accept})
    if (engine::menu_action(*input, a)) keys_used_ = true;
  if (engine::menu_action(*input, MenuAction::back)) {
    fungsi_tombol_tutup_opsi();
    return;
  }
  // With 5 rows and 2 buttons the count is 8: up from the tabs gives (0 + 7) % 8 = 7, the last
  // button, and down from there returns to 0.
  if (engine::menu_action(*input, MenuAction::up)) fokus = (fokus + count - 1) % count;
  if (engine::menu_action(*input, MenuAction::down)) fokus = (fokus + 1) % count;
  const int step = engine::menu_action(*input, MenuAction::left) ? -1 : engine::menu_action(*input, MenuAction::right) ? 1 : 0;
  const bool accept = engine::menu_action(*input, MenuAction::accept);
  if (fokus == 0) {
    if (step != 0 && !bagian.empty()) {
      const int n = static_cast<int>(bagian.size());
      // Goes round the sections: left from the first of 3 gives (0 - 1 + 3) % 3 = 2. The call
      // leaves the focus at 0, so further presses keep switching sections.
      fungsi_tombol_bagian((bagian_aktif + step + n) % n);
      clicked();
    }
    return;
  }
  if (fokus <= static_cast<int>(row_list.size())) {
    OptionRow* row = row_list[static_cast<size_t>(fokus - 1)];
    // Key rows ignore left and right, since change() would start a key wait whatever the
    // direction.
    if (step != 0 && !row->is_key()) row->change(step);
    if (accept) row->fungsi_tombol_ganti();
    return;
  }
  // With 5 rows, focus 6 is the first button: 6 - 1 - 5 = 0.
  engine::GameObject* button = below[static_cast<size_t>(fokus - 1 - static_cast<int>(row_list.size()))];
  if (accept)
    if (auto* ui = engine().scene()->system<engine::UiSystem>()) ui->press(*button);
}

void OptionsScreen::show() {
  const bool indonesian = progress::indonesian(engine());
  const auto row_list = rows();
  const auto below = buttons_below();
  // Keys that two actions share are marked on both rows, and the first is named.
  std::string warning;
  for (size_t i = 0; i < row_list.size(); ++i) {
    OptionRow* row = row_list[i];
    bool shared = false;
    if (row->is_key()) {
      const std::string action = row->action();
      // The sharing actions come from the bindings, not from the rows on view, so a row is marked
      // even if its partner has no row in this section.
      const auto others = engine::actions_sharing_key(engine(), action);
      shared = !others.empty();
      if (shared && warning.empty()) {
        // The row's own caption leads, followed by those of the matching rows in this section, as
        // in "INTERACT, RUN".
        std::string captions = row->caption();
        for (OptionRow* other : row_list)
          if (other != row && other->is_key() &&
              std::find(others.begin(), others.end(), other->action()) != others.end())
            captions += ", " + other->caption();
        warning = shared_key_text(engine::bound_key(engine(), action), captions, indonesian);
      }
    }
    row->show(indonesian, row == menunggu_, shared);
    // Highlights stay dark until a menu action is used, so a player with only the mouse sees none.
    light(row->sorotan, keys_used_ && fokus == static_cast<int>(i) + 1);
  }
  for (size_t i = 0; i < below.size(); ++i)
    light(highlight_of(below[i]), keys_used_ && fokus == static_cast<int>(row_list.size() + i) + 1);
  light(sorotan_tab, keys_used_ && fokus == 0);
  for (size_t i = 0; i < tab.size(); ++i)
    if (tab[i]) tab[i]->color = static_cast<int>(i) == bagian_aktif ? engine::Color(1.f, 0.85f, 0.2f, 1.f)
                                                                    : engine::Color(1.f, 1.f, 1.f, 0.6f);
  if (teks_peringatan) teks_peringatan->text = warning;
  // The mark as the game's brightness would show it.
  if (gambar_tanda) {
    const auto* settings = engine().service<engine::PlayerSettings>();
    const float b = settings ? static_cast<float>(settings->number("brightness")) : 1.f;
    // Each channel is capped at 1 and the alpha is left alone: at brightness 1.5 a channel of 0.4
    // shows as 0.6 and one of 0.8 as 1.
    gambar_tanda->color = engine::Color(glm::min(engine::Vec3(mark_color_) * b, engine::Vec3(1.f)), mark_color_.a);
  }
}

// The focus, the active section and the waiting row are not registered; they are set as the panel
// is used.
void OptionsScreen::describe(engine::TypeBuilder<OptionsScreen>& t) {
  t.field("Panel_opsi", &OptionsScreen::Panel_opsi);
  t.field("bagian", &OptionsScreen::bagian);
  t.field("tab", &OptionsScreen::tab);
  t.field("sorotan_tab", &OptionsScreen::sorotan_tab);
  t.field("tombol_bawah", &OptionsScreen::tombol_bawah);
  t.field("teks_peringatan", &OptionsScreen::teks_peringatan);
  t.field("gambar_tanda", &OptionsScreen::gambar_tanda);
  t.field("audio_tombol", &OptionsScreen::audio_tombol);
  t.field("suara_klik", &OptionsScreen::suara_klik);
  t.method("fungsi_tombol_buka_opsi", &OptionsScreen::fungsi_tombol_buka_opsi);
  t.method("fungsi_tombol_tutup_opsi", &OptionsScreen::fungsi_tombol_tutup_opsi);
  t.method("fungsi_tombol_bagian", &OptionsScreen::fungsi_tombol_bagian);
  t.method("fungsi_tombol_reset_tombol", &OptionsScreen::fungsi_tombol_reset_tombol);
}

}  // namespace game
