/*
 * Turns the bot's actions into input: on the desktop the key bound to the action, otherwise a
 * press of the named control or a finger kept on it. A tapped key goes down at once and is queued
 * for the next begin_frame() to release, so that call must come before the frame's new taps. Run
 * and crouch bypass the queue and stay down until called with false.
 */
#include "app/bot/controls.h"

#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/settings/key_bindings.h"
#include "platform/ui/ui_system.h"

namespace app::bot {

namespace {
// Touch ids for the bot's held on-screen controls, above the steering's 0 and 1.
constexpr int kRunFinger = 43;
// Differs from the run finger so that both can be held at once.
constexpr int kCrouchFinger = 44;
}  // namespace

bool Controls::desktop() const { return engine_.edition == engine::Edition::desktop; }

engine::GameObject* Controls::active(const std::string& name) const {
  return engine_.scene() ? engine_.scene()->find(name) : nullptr;
}

void Controls::begin_frame() {
  auto* in = engine_.service<engine::Input>();
  if (!in) return;
  for (const auto& key : to_release_) in->release_key(key);
  to_release_.clear();
}

void Controls::tap(const std::string& key) {
  if (auto* in = engine_.service<engine::Input>()) {
    in->press_key(key);
    to_release_.push_back(key);
  }
}

void Controls::hold(const std::string& key, bool down) {
  if (auto* in = engine_.service<engine::Input>()) down ? in->press_key(key) : in->release_key(key);
}

bool Controls::button(const std::string& name) {
  engine::GameObject* control = active(name);
  auto* ui = engine_.scene() ? engine_.scene()->system<engine::UiSystem>() : nullptr;
  // The lookups come first, so with no scene, control or UI system this is false and nothing is
  // pressed.
  return control && ui && ui->press(*control);
}

// A tap: the action's key on the desktop (as the player bound it), the
// on-screen control on touch.
bool Controls::press(const std::string& action, const std::string& control) {
  if (!desktop()) return button(control);
  tap(engine::bound_key(engine_, action));
  return true;
}

bool Controls::interact() { return press("interact", "tombol_interact"); }

// The object is looked up on the desktop too, where press() by itself would return true with no
// line to advance.
bool Controls::next_line() { return active("tombol_next_dialog") && press("next", "tombol_next_dialog"); }

bool Controls::next_page() { return active("tombol_next_buku") && press("next", "tombol_next_buku"); }

// For example, slot(2) taps the key bound to "item_2" or presses "slot_item_2".
bool Controls::slot(int number) { return press("item_" + std::to_string(number), "slot_item_" + std::to_string(number)); }

bool Controls::choose(bool join) {
  return active("bg_dialog_pilihan") && press(join ? "choice_yes" : "choice_no", join ? "tombol_join_them" : "tombol_hit_him");
}

bool Controls::continue_prologue() {
  return active("Text_enter_continue") && press("confirm", "Text_enter_continue");
}

// Run and crouch are held: a key kept down, or a finger kept on the control.
static bool held_touch(engine::Engine& e, const std::string& name, int finger, bool on) {
  auto* in = e.service<engine::Input>();
  auto* ui = e.scene() ? e.scene()->system<engine::UiSystem>() : nullptr;
  engine::GameObject* control = e.scene() ? e.scene()->find(name) : nullptr;
  if (!in || !ui || !control) return false;
  const auto at = ui->screen_center(*control);
  // Letting go needs the control's centre as well: without it no touch_up is sent and the caller
  // gets false.
  if (!at) return false;
  on ? in->touch_down(finger, *at) : in->touch_up(finger, *at);
  return true;
}

bool Controls::run(bool on) {
  if (desktop()) {
    hold(engine::bound_key(engine_, "run"), on);
    return true;
  }
  return held_touch(engine_, "tombol_lari", kRunFinger, on);
}

bool Controls::crouch(bool on) {
  if (desktop()) {
    hold(engine::bound_key(engine_, "crouch"), on);
    return true;
  }
  return held_touch(engine_, "tombol_jongkok", kCrouchFinger, on);
}

}  // namespace app::bot
