/*
 * Turns controller events into presses, releases and axis values that are read frame by frame. The
 * feeding calls change held_ and axes_ at once and note edges in the pending members; begin_frame
 * moves those edges, and a copy of the axes, to where button_down, button_up and axis read them.
 * Unknown control names are ignored when fed and read as not pressed or 0.
 */
#include "platform/input/gamepad.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace engine {

namespace {

constexpr std::array<std::string_view, 15> kButtons = {
    "a", "b", "x", "y", "back", "guide", "start", "leftstick", "rightstick", "leftshoulder", "rightshoulder",
    "dpup", "dpdown", "dpleft", "dpright"};
constexpr std::array<std::string_view, 6> kAxes = {"leftx", "lefty", "rightx", "righty", "lefttrigger", "righttrigger"};

bool is_trigger(std::string_view name) { return name == "lefttrigger" || name == "righttrigger"; }

}  // namespace

bool Gamepad::is_button(std::string_view name) {
  return std::find(kButtons.begin(), kButtons.end(), name) != kButtons.end();
}

bool Gamepad::is_axis(std::string_view name) { return std::find(kAxes.begin(), kAxes.end(), name) != kAxes.end(); }

bool Gamepad::button(std::string_view name) const {
  if (consumed_.count(name)) return false;
  // down_ counts too, so a button pressed and released between two frames still reads as held for
  // one frame.
  return held_.count(name) || down_.count(name);
}

bool Gamepad::button_down(std::string_view name) const { return down_.count(name) && !consumed_.count(name); }
bool Gamepad::button_up(std::string_view name) const { return up_.count(name) > 0; }

float Gamepad::value_in(const Axes& axes, std::string_view name) {
  auto it = axes.find(name);
  return it == axes.end() ? 0.f : it->second;
}

float Gamepad::axis(std::string_view name) const { return value_in(frame_axes_, name); }
float Gamepad::previous_axis(std::string_view name) const { return value_in(previous_axes_, name); }

Gamepad::Stick Gamepad::stick(std::string_view side, float dead_zone) const {
  const bool left = side == "left";
  const float x = axis(left ? "leftx" : "rightx"), y = -axis(left ? "lefty" : "righty");
  const float length = std::hypot(x, y);
  // The upper limit keeps the divisor below at 0.05 or more. With a dead zone of 0.2, a push of
  // 0.6 gives (0.6 - 0.2) / 0.8 = 0.5.
  dead_zone = std::clamp(dead_zone, 0.f, 0.95f);
  if (length <= dead_zone) return {};
  // Rescaled past the dead zone, so a small push outside it is a slow move, not a jump.
  const float scaled = std::min(1.f, (length - dead_zone) / (1.f - dead_zone));
  return {x / length * scaled, y / length * scaled};
}

void Gamepad::connect(std::string device_name) {
  connected_ = true;
  name_ = std::move(device_name);
}

void Gamepad::disconnect() {
  release_all();
  connected_ = false;
  name_.clear();
}

void Gamepad::press(std::string_view name) {
  if (!is_button(name) || held_.count(name)) return;
  held_.emplace(name);
  pending_down_.emplace(name);
  pending_used_ = true;
}

void Gamepad::release(std::string_view name) {
  auto it = held_.find(name);
  if (it == held_.end()) return;
  held_.erase(it);
  pending_up_.emplace(name);
}

void Gamepad::set_axis(std::string_view name, float value) {
  if (!is_axis(name) || !std::isfinite(value)) return;
  value = std::clamp(value, is_trigger(name) ? 0.f : -1.f, 1.f);
  // Only crossing half way counts as use: 0.3 to 0.6 does, 0.6 to 0.8 does not, so a stick held
  // over does not keep counting as newly used.
  if (std::fabs(value) >= 0.5f && std::fabs(value_in(axes_, name)) < 0.5f) pending_used_ = true;
  axes_.insert_or_assign(std::string(name), value);
}

void Gamepad::release_all() {
  // pending_up_ is filled before held_ is emptied, so the buttons still get a release edge in the
  // next frame.
  for (const auto& b : held_) pending_up_.insert(b);
  held_.clear();
  axes_.clear();
}

void Gamepad::consume(std::string_view name) {
  if (held_.count(name) || down_.count(name)) consumed_.emplace(name);
}

void Gamepad::begin_frame() {
  down_ = std::exchange(pending_down_, {});
  up_ = std::exchange(pending_up_, {});
  used_ = std::exchange(pending_used_, false);
  // frame_axes_ takes a copy of axes_, and its old value becomes previous_axes_. An axis keeps its
  // value until fed again, so axes_ is not emptied as the pending sets are.
  previous_axes_ = std::exchange(frame_axes_, axes_);
  // A used-up press counts again once the button has come up.
  for (auto it = consumed_.begin(); it != consumed_.end();)
    it = held_.count(*it) || down_.count(*it) ? std::next(it) : consumed_.erase(it);
}

}  // namespace engine
