// Carries out the input-script commands that need the game: pressing an
// on-screen control by name (through real pointer events), and placing the
// player for a test (teleport). Looking and walking are done by the playtest
// bot's steering, which turns them into mouse, key and touch input.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/input/script.h"

namespace engine {
class Engine;
}

namespace app {

class ScriptDriver final : public engine::ScriptDriver {
 public:
  // `steer` handles look_at and walk_to; empty while the game has none.
  using Steer = std::function<std::optional<std::string>(const engine::ScriptCommand&)>;
  // One frame of steering: true once done; sets the error text when it failed.
  using SteerStep = std::function<bool(std::optional<std::string>& error)>;
  explicit ScriptDriver(engine::Engine& engine) : engine_(engine) {}
  void set_steering(Steer begin, SteerStep step) {
    steer_ = std::move(begin);
    steer_step_ = std::move(step);
  }

  std::optional<std::string> begin(const engine::ScriptCommand& command) override;
  bool step() override;
  std::optional<std::string> error() const override { return error_; }

 private:
  engine::Engine& engine_;
  Steer steer_;
  SteerStep steer_step_;
  int frames_left_ = 0;  // frames a command still needs before the next may run
  bool steering_ = false;
  std::optional<std::string> error_;
};

}  // namespace app
