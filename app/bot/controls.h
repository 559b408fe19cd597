// How the playtest bot presses a player's controls in each edition: the
// desktop edition by the keys its actions are bound to (E, Space, 1-3, left
// shift, left ctrl, Y/N, Return unless the player rebound them), the touch
// edition by its on-screen controls. Keys are held for one
// frame and released the next, as a quick tap.
#pragma once

#include <string>
#include <vector>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace app::bot {

class Controls {
 public:
  explicit Controls(engine::Engine& engine) : engine_(engine) {}

  // Call at the start of each bot frame: releases last frame's taps.
  void begin_frame();

  // Each returns false when the control is not there to press this frame.
  bool interact();
  bool next_line();
  bool next_page();
  bool slot(int number);
  bool choose(bool join);
  bool continue_prologue();
  bool run(bool on);
  bool crouch(bool on);
  bool button(const std::string& name);

 private:
  bool desktop() const;
  bool press(const std::string& action, const std::string& control);
  void tap(const std::string& key);
  void hold(const std::string& key, bool down);
  engine::GameObject* active(const std::string& name) const;

  engine::Engine& engine_;
  std::vector<std::string> to_release_;
};

}  // namespace app::bot
