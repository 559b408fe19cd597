/*
 * Collects keyboard, mouse, touch and controller events and shows them to the game frame by frame.
 * Feeding calls update what is held at once but put presses, releases and movement in pending
 * members; begin_frame swaps these into the members the edge readers use, so an edge lasts one
 * frame. Key reads also ask the controller, through the pad_keys_ entries that stand for a key.
 * Touches pass from pending_touches_ to live_touches_ and then to the touches_ list.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace engine {

std::string Input::normalise(std::string_view key_name) {
  std::string out;
  for (char c : key_name) out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  return out;
}

bool Input::key(std::string_view name) const {
  const std::string k = normalise(name);
  if (consumed_keys_.count(k)) return false;
  return held_.count(k) || down_.count(k) || pad_key(k, PadEdge::held);
}

bool Input::key_down(std::string_view name) const {
  const std::string k = normalise(name);
  if (consumed_keys_.count(k)) return false;
  return down_.count(k) || pad_key(k, PadEdge::down);
}

bool Input::key_up(std::string_view name) const {
  const std::string k = normalise(name);
  return up_.count(k) || pad_key(k, PadEdge::up);
}

bool Input::pad_entry_acts(const PadKey& entry) const {
  if (entry.when == PadKey::When::always) return true;
  // A menu entry acts while pad_in_menu_ is set, and an entry of the remaining kind while it is
  // not.
  return (entry.when == PadKey::When::menu) == pad_in_menu_;
}

bool Input::pad_key(const std::string& key, PadEdge edge) const {
  if (!gamepad_.connected()) return false;
  for (const PadKey& entry : pad_keys_) {
    if (!pad_entry_acts(entry) || key_of(entry) != key) continue;
    if (entry.direction == 0) {
      const bool hit = edge == PadEdge::held ? gamepad_.button(entry.control)
                       : edge == PadEdge::down ? gamepad_.button_down(entry.control)
                                               : gamepad_.button_up(entry.control);
      if (hit) return true;
      continue;
    }
    // A stick direction is held while the stick is past half way that way.
    const auto past = [&](float v) { return v * static_cast<float>(entry.direction) >= 0.5f; };
    const bool now = past(gamepad_.axis(entry.control));
    // With direction -1, an axis going from -0.3 to -0.7 gives 0.3 and then 0.7: before is false
    // and now is true, so the key is down this frame.
    const bool before = past(gamepad_.previous_axis(entry.control));
    if (edge == PadEdge::held ? now : edge == PadEdge::down ? now && !before : before && !now) return true;
  }
  return false;
}

void Input::consume_key(std::string_view name) {
  const std::string k = normalise(name);
  if (held_.count(k) || down_.count(k)) consumed_keys_.insert(k);
  // The button itself is used up, so another key that the same button stands for stops reading as
  // held through it too.
  for (const PadKey& entry : pad_keys_)
    if (entry.direction == 0 && gamepad_.button(entry.control) && key_of(entry) == k) gamepad_.consume(entry.control);
}
bool Input::mouse_button(int b) const { return mouse_held_.count(b) || mouse_down_.count(b); }
bool Input::mouse_button_down(int b) const { return mouse_down_.count(b) > 0; }
bool Input::mouse_button_up(int b) const { return mouse_up_.count(b) > 0; }

// Null for an id that is not in this frame's list. begin_frame rebuilds the list, so the pointer
// must not be kept past the frame.
const Touch* Input::touch(int id) const {
  for (const auto& t : touches_)
    if (t.id == id) return &t;
  return nullptr;
}

void Input::press_key(std::string_view name) {
  const std::string k = normalise(name);
  if (held_.count(k)) return;  // key repeat
  held_.insert(k);
  pending_down_.insert(k);
}

void Input::release_key(std::string_view name) {
  const std::string k = normalise(name);
  // After release_all, a late key-up from the device finds nothing held and makes no second
  // release.
  if (!held_.erase(k)) return;
  pending_up_.insert(k);
}

void Input::move_mouse_to(Vec2 p) {
  // The difference is taken before mouse_ changes, and it adds up: moves from 100 to 110 to 125
  // within one frame give 25.
  pending_delta_ += p - mouse_;
  mouse_ = p;
}

void Input::move_mouse_by(Vec2 d) {
  pending_delta_ += d;
  mouse_ += d;
}

void Input::press_mouse(int b) {
  if (mouse_held_.insert(b).second) mouse_pending_down_.insert(b);
}

void Input::release_mouse(int b) {
  if (mouse_held_.erase(b)) mouse_pending_up_.insert(b);
}

void Input::touch_down(int id, Vec2 p) {
  Touch t;
  t.id = id;
  t.position = p;
  t.phase = Touch::Phase::began;
  pending_touches_[id] = t;
}

void Input::touch_move(int id, Vec2 p) {
  auto it = pending_touches_.find(id);
  if (it == pending_touches_.end()) {
    auto live = live_touches_.find(id);
    if (live == live_touches_.end()) return;
    // The first move of a frame starts from a copy of the live touch, whose delta belongs to the
    // frame before and is cleared.
    it = pending_touches_.emplace(id, live->second).first;
    it->second.phase = Touch::Phase::moved;
    it->second.delta = Vec2(0.f);
  }
  it->second.delta += p - it->second.position;
  it->second.position = p;
  if (it->second.phase != Touch::Phase::began) it->second.phase = Touch::Phase::moved;
}

void Input::touch_up(int id, Vec2 p) {
  // touch_move makes the pending entry for a finger that has not moved since the last frame;
  // without it there would be nothing to mark as ended.
  touch_move(id, p);
  auto it = pending_touches_.find(id);
  if (it != pending_touches_.end()) it->second.phase = Touch::Phase::ended;
}

void Input::release_all() {
  for (const auto& k : held_) pending_up_.insert(k);
  held_.clear();
  for (int b : mouse_held_) mouse_pending_up_.insert(b);
  mouse_held_.clear();
  for (auto& [id, t] : live_touches_) touch_up(id, t.position);
  gamepad_.release_all();
}

void Input::lose_focus() {
  release_all();
  pending_focus_lost_ = true;
}

void Input::mouse_touch_sync() {
  // Finger 0 follows the left mouse button when the edition asks for it.
  if (!mouse_as_touch) return;
  const bool real_touch = std::any_of(live_touches_.begin(), live_touches_.end(),
                                      [](const auto& p) { return p.first != 0; });
  if (real_touch) return;
  if (mouse_down_.count(0)) touch_down(0, mouse_);
  else if (mouse_up_.count(0)) touch_up(0, mouse_);
  else if (mouse_held_.count(0) && live_touches_.count(0)) touch_move(0, mouse_);
}

// The device of the newest press: a controller button or stick, a key or
// mouse button, or a finger.
void Input::note_device() {
  if (gamepad_.used_this_frame()) last_device_ = InputDevice::gamepad;
  else if (!down_.empty() || !mouse_down_.empty()) last_device_ = InputDevice::keyboard_mouse;
  // This test comes last, so a new finger wins over a controller or key pressed in the same frame.
  // Finger 0 does not count while the mouse plays it.
  for (const Touch& t : touches_)
    if (t.phase == Touch::Phase::began && !(mouse_as_touch && t.id == 0)) last_device_ = InputDevice::touch;
}

void Input::begin_frame() {
  gamepad_.begin_frame();
  focus_lost_ = std::exchange(pending_focus_lost_, false);
  down_ = std::exchange(pending_down_, {});
  up_ = std::exchange(pending_up_, {});
  mouse_down_ = std::exchange(mouse_pending_down_, {});
  mouse_up_ = std::exchange(mouse_pending_up_, {});
  mouse_delta_ = std::exchange(pending_delta_, Vec2(0.f));

  // Touches that ended last frame are gone; the rest stand still unless moved.
  for (int id : ended_) live_touches_.erase(id);
  ended_.clear();
  // Needs the mouse edges swapped in above, and must come before pending_touches_ is merged below,
  // so that a click is a touch in the same frame.
  mouse_touch_sync();
  for (auto& [id, t] : live_touches_) {
    t.phase = Touch::Phase::stationary;
    t.delta = Vec2(0.f);
  }
  for (auto& [id, t] : pending_touches_) {
    live_touches_[id] = t;
    // An ended touch stays readable for this frame and is erased in the next begin_frame.
    if (t.phase == Touch::Phase::ended) ended_.insert(id);
  }
  pending_touches_.clear();
  touches_.clear();
  for (const auto& [id, t] : live_touches_) touches_.push_back(t);
  // A used-up key counts again once it has come up.
  for (auto it = consumed_keys_.begin(); it != consumed_keys_.end();)
    it = held_.count(*it) || down_.count(*it) ? std::next(it) : consumed_keys_.erase(it);
  note_device();
}

}  // namespace engine
