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

bool Input::key(std::string_view name) const { return held_.count(normalise(name)) || down_.count(normalise(name)); }
bool Input::key_down(std::string_view name) const { return down_.count(normalise(name)) > 0; }
bool Input::key_up(std::string_view name) const { return up_.count(normalise(name)) > 0; }
bool Input::mouse_button(int b) const { return mouse_held_.count(b) || mouse_down_.count(b); }
bool Input::mouse_button_down(int b) const { return mouse_down_.count(b) > 0; }
bool Input::mouse_button_up(int b) const { return mouse_up_.count(b) > 0; }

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
  if (!held_.erase(k)) return;
  pending_up_.insert(k);
}

void Input::move_mouse_to(Vec2 p) {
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
    it = pending_touches_.emplace(id, live->second).first;
    it->second.phase = Touch::Phase::moved;
    it->second.delta = Vec2(0.f);
  }
  it->second.delta += p - it->second.position;
  it->second.position = p;
  if (it->second.phase != Touch::Phase::began) it->second.phase = Touch::Phase::moved;
}

void Input::touch_up(int id, Vec2 p) {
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

void Input::begin_frame() {
  down_ = std::exchange(pending_down_, {});
  up_ = std::exchange(pending_up_, {});
  mouse_down_ = std::exchange(mouse_pending_down_, {});
  mouse_up_ = std::exchange(mouse_pending_up_, {});
  mouse_delta_ = std::exchange(pending_delta_, Vec2(0.f));

  // Touches that ended last frame are gone; the rest stand still unless moved.
  for (int id : ended_) live_touches_.erase(id);
  ended_.clear();
  mouse_touch_sync();
  for (auto& [id, t] : live_touches_) {
    t.phase = Touch::Phase::stationary;
    t.delta = Vec2(0.f);
  }
  for (auto& [id, t] : pending_touches_) {
    live_touches_[id] = t;
    if (t.phase == Touch::Phase::ended) ended_.insert(id);
  }
  pending_touches_.clear();
  touches_.clear();
  for (const auto& [id, t] : live_touches_) touches_.push_back(t);
}

}  // namespace engine
