#include "player/pad_sticks.h"

#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/settings/player_settings.h"

namespace game {

namespace {

// A stick at full tilt turns the view this fast at sensitivity 1.
constexpr float kStickDegreesPerSecond = 150.f;

}  // namespace

PadSticks read_pad_sticks(engine::Engine& engine) {
  const auto* in = engine.service<engine::Input>();
  if (!in || !in->gamepad().connected()) return {};
  const auto* player = engine.service<engine::PlayerSettings>();
  const float dead_zone = player ? static_cast<float>(player->number("stick_dead_zone")) : 0.2f;
  const float sensitivity = player ? static_cast<float>(player->number("stick_sensitivity")) : 1.f;
  const bool invert = player && player->toggle("stick_invert_y");
  const engine::Gamepad::Stick walk = in->gamepad().stick("left", dead_zone);
  const engine::Gamepad::Stick turn = in->gamepad().stick("right", dead_zone);
  // On game time, so a pause stops the turning.
  const float rate = kStickDegreesPerSecond * sensitivity * engine.time().delta;
  return {{walk.x, walk.y}, {turn.x * rate, (invert ? -turn.y : turn.y) * rate}};
}

}  // namespace game
