/*
 * Carries out one script command at a time. begin() starts it, or returns a text saying why it
 * cannot, and step() is then called until it returns true. Button and teleport end by counting
 * frames down, while look_at and walk_to end when the steering callback says so.
 */
#include "app/script_driver.h"

#include "platform/core/engine.h"
#include "platform/ui/ui_system.h"

namespace app {

std::optional<std::string> ScriptDriver::begin(const engine::ScriptCommand& c) {
  error_.reset();
  engine::Scene* scene = engine_.scene();
  if (!scene) return "no scene is running";
  if (c.verb == "button") {
    engine::GameObject* control = scene->find(c.text);
    if (!control) return "no active object named '" + c.text + "'";
    auto* ui = scene->system<engine::UiSystem>();
    if (!ui) return "this run has no UI";
    if (!ui->press(*control)) return "'" + c.text + "' is not on screen";
    frames_left_ = 2;  // down, then up
    return std::nullopt;
  }
  if (c.verb == "teleport") {
    engine::GameObject* player = scene->find_with_tag("Player");
    if (!player) return "no active object tagged 'Player'";
    player->transform().set_position({c.numbers[0], c.numbers[1], c.numbers[2]});
    player->transform().set_euler_angles({0.f, c.numbers[3], 0.f});
    frames_left_ = 1;
    return std::nullopt;
  }
  if (c.verb == "look_at" || c.verb == "walk_to") {
    if (!steer_) return "'" + c.verb + "' needs the playtest bot's steering, which this run lacks";
    if (auto error = steer_(c)) return error;
    steering_ = true;
    return std::nullopt;
  }
  return "unknown command '" + c.verb + "'";
}

bool ScriptDriver::step() {
  if (steering_) {
    if (!steer_step_(error_)) return false;
    steering_ = false;
    return true;
  }
  // This call counts too: after a button press 2 becomes 1 and gives false, then 0 gives true. A
  // teleport ends on its first call.
  return --frames_left_ <= 0;
}

}  // namespace app
