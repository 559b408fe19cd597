#include "player/FirstPersonInput.h"

#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/settings/key_bindings.h"
#include "platform/settings/player_settings.h"

#include <string>

namespace game {

namespace {

float axis(const engine::Input& in, const std::string& negative, const std::string& positive, const char* negative_alt,
           const char* positive_alt) {
  const bool neg = in.key(negative) || in.key(negative_alt);
  const bool pos = in.key(positive) || in.key(positive_alt);
  return static_cast<float>(pos) - static_cast<float>(neg);
}

}  // namespace

void FirstPersonInput::start() {
  // Mouse look needs relative motion and a cursor that cannot leave the window.
  if (auto* in = engine().service<engine::Input>()) in->set_cursor_locked(true);
}

void FirstPersonInput::update() {
  const engine::Input* in = engine().service<engine::Input>();
  if (!in) return;
  // W A S D (or the keys the player bound) or the arrows; diagonals are as
  // fast as straight lines.
  auto key = [&](const char* action) { return engine::bound_key(engine(), action); };
  engine::Vec2 m{axis(*in, key("left"), key("right"), "left", "right"), axis(*in, key("back"), key("forward"), "down", "up")};
  if (glm::length(m) > 1.f) m = glm::normalize(m);
  move = m;
  // Mouse pixels to degrees; moving the mouse up looks up (a smaller pitch),
  // unless the player inverted it. The player's own scale multiplies the tuned one.
  float sensitivity = engine().settings().get_float("mouse_sensitivity", 0.12f);
  float vertical = -1.f;
  if (const auto* player = engine().service<engine::PlayerSettings>()) {
    sensitivity *= static_cast<float>(player->number("mouse_sensitivity"));
    if (player->toggle("invert_y")) vertical = 1.f;
  }
  // A free pointer is on its way to a panel's button, not turning the view.
  const engine::Vec2 d = in->cursor_locked() ? in->mouse_delta() : engine::Vec2(0.f);
  look = {d.x * sensitivity, vertical * d.y * sensitivity};
  jump = in->key("space");
  sprint = in->key(key("run"));
}

}  // namespace game
