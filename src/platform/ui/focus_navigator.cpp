#include "platform/ui/focus_navigator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/focus_list.h"
#include "platform/ui/pointer_area.h"
#include "platform/ui/ui_layout.h"
#include "platform/ui/ui_system.h"

namespace engine {

namespace {

constexpr float kRepeatDelay = 0.4f;    // seconds held before the focus repeats
constexpr float kRepeatEvery = 0.15f;

// A widget the focus can land on: on screen, pressable, and not covered (a
// press at its centre reaches it).
bool reachable(UiSystem& ui, GameObject* widget) {
  if (!widget || !widget->active_in_hierarchy()) return false;
  const auto centre = ui.screen_center(*widget);
  if (!centre || ui.target_at(*centre) != widget) return false;
  if (auto* b = widget->get<Button>()) return b->interactable && b->active_and_enabled();
  auto* a = widget->get<PointerArea>();
  return a && a->active_and_enabled();
}

}  // namespace

void FocusNavigator::gather(const Input& input, UiSystem& ui) {
  widgets_.clear();
  back_ = nullptr;
  own_focus_ = false;
  FocusList* list = nullptr;
  for (FocusList* l : scene_.find_components<FocusList>())
    if (l->active_and_enabled()) list = l;
  if (list && list->own_focus) {
    own_focus_ = true;
    return;
  }
  if (list) {
    for (GameObject* w : list->widgets)
      if (reachable(ui, w)) widgets_.push_back(w);
    if (reachable(ui, list->back)) back_ = list->back;
    return;
  }
  // Play locks the pointer for mouse look, and the touch edition's buttons are
  // for fingers until a controller is picked up (its play screen lists no
  // widgets, so only its panels and menus take the focus).
  if (input.cursor_locked() || (input.mouse_as_touch && !input.gamepad_in_use())) return;
  struct Placed {
    GameObject* widget;
    long row;  // centres within the same 8 pixels high band share a row
    float x;
  };
  std::vector<Placed> placed;
  for (Button* b : scene_.find_components<Button>())
    if (reachable(ui, &b->object())) {
      const Vec2 c = *ui.screen_center(b->object());
      placed.push_back({&b->object(), std::lround(c.y / 8.f), c.x});
    }
  // Reading order: rows from the top, then left to right.
  std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
    return a.row != b.row ? a.row > b.row : a.x < b.x;
  });
  for (const Placed& p : placed) widgets_.push_back(p.widget);
}

FocusNavigator::Direction FocusNavigator::direction(const Input& input) const {
  const Gamepad& pad = input.gamepad();
  const Gamepad::Stick stick = pad.stick("left", 0.5f);
  const bool previous = input.key("up") || input.key("left") || pad.button("dpup") || pad.button("dpleft") ||
                        stick.y > 0.f || stick.x < 0.f;
  const bool next = input.key("down") || input.key("right") || pad.button("dpdown") || pad.button("dpright") ||
                    stick.y < 0.f || stick.x > 0.f;
  if (previous == next) return Direction::none;
  return previous ? Direction::previous : Direction::next;
}

// A new direction moves at once; held, it moves again after a delay, then steadily.
bool FocusNavigator::repeat_due(Direction d, float dt) {
  if (d != held_) {
    held_ = d;
    held_for_ = 0.f;
    next_repeat_ = kRepeatDelay;
    return d != Direction::none;
  }
  if (d == Direction::none) return false;
  held_for_ += dt;
  if (held_for_ < next_repeat_) return false;
  next_repeat_ += kRepeatEvery;
  return true;
}

void FocusNavigator::move(Direction d) {
  auto at = std::find(widgets_.begin(), widgets_.end(), focused_);
  const auto n = static_cast<long>(widgets_.size());
  const long i = (at == widgets_.end() ? 0 : at - widgets_.begin()) + (d == Direction::next ? 1 : -1);
  focused_ = widgets_[static_cast<size_t>((i + n) % n)];
}

bool FocusNavigator::focus(GameObject& widget) {
  if (std::find(widgets_.begin(), widgets_.end(), &widget) == widgets_.end()) return false;
  focused_ = &widget;
  shown_ = true;
  return true;
}

void FocusNavigator::press(Input& input, UiSystem& ui, GameObject& widget, const char* key, const char* pad_button) {
  ui.press(widget);
  input.consume_key(key);
  input.gamepad().consume(pad_button);
}

void FocusNavigator::begin_frame() {
  Input* input = scene_.engine().service<Input>();
  UiSystem* ui = scene_.system<UiSystem>();
  if (!input || !ui) return;
  gather(*input, *ui);
  input->set_pad_in_menu(!widgets_.empty() || own_focus_);
  if (widgets_.empty()) {
    last_widgets_.clear();
    focused_ = nullptr;
    shown_ = false;
    held_ = Direction::none;
    return;
  }
  // Another panel (another set of widgets) starts at its first widget.
  if (widgets_ != std::exchange(last_widgets_, widgets_) ||
      std::find(widgets_.begin(), widgets_.end(), focused_) == widgets_.end())
    focused_ = widgets_.front();
  if (input->mouse_button_down(0) || input->last_device() == InputDevice::touch) shown_ = false;
  // The press that shows the focus only shows it: a player who cannot see
  // where it is must not start a new game by accident.
  const bool was_shown = shown_;
  if (input->gamepad_in_use()) shown_ = true;  // a pad has no pointer: show where it is

  // Menus run while the game is paused: real time, not game time.
  const Direction d = direction(*input);
  if (repeat_due(d, scene_.engine().time().unscaled_delta) && was_shown) move(d);
  else if (d != Direction::none) shown_ = true;

  const bool activate = input->key_down("return") || input->gamepad().button_down("a");
  if (activate && was_shown && focused_) press(*input, *ui, *focused_, "return", "a");
  const bool back = input->key_down("escape") || input->gamepad().button_down("b");
  if (back && back_) press(*input, *ui, *back_, "escape", "b");
}

void FocusNavigator::draw_overlay(OverlayList& list) {
  GameObject* f = focused();
  UiSystem* ui = scene_.system<UiSystem>();
  if (!f || !ui || !f->active_in_hierarchy()) return;
  const auto r = screen_rect_of(*f, ui->screen_size());
  if (!r) return;
  // A frame a little outside the widget, thick enough to see at any size.
  const float t = std::max(2.f, std::round(ui->screen_size().y / 240.f));
  const Vec2 lo = r->min - Vec2(t), hi = r->max + Vec2(t);
  const Color colour{1.f, 0.85f, 0.2f, 1.f};
  auto bar = [&](Vec2 a, Vec2 b) {
    OverlayQuad q;
    q.min = a;
    q.max = b;
    q.color = colour;
    list.quads.push_back(q);
  };
  bar(lo, {hi.x, lo.y + t});
  bar({lo.x, hi.y - t}, hi);
  bar(lo, {lo.x + t, hi.y});
  bar({hi.x - t, lo.y}, hi);
}

}  // namespace engine
