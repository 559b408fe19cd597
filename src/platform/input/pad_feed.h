// Where scripted controller input goes. In a window it is SDL's virtual
// joystick, so a scripted pad travels the same road as a real one (device
// events, GameController mapping, button and axis events); without one the
// script drives engine::Gamepad directly (see script.cpp).
#pragma once

#include <string>
#include <string_view>

#include "platform/core/service.h"

namespace engine {

class Engine;

class PadFeed : public Service {
 public:
  // Plugs the pad in if it is not yet; true once the game sees it connected,
  // so no press is sent before the game can read it. Sets `error` when it
  // cannot be plugged in.
  virtual bool ready(std::string& error) = 0;
  virtual void set_button(std::string_view name, bool down) = 0;
  virtual void set_axis(std::string_view name, float value) = 0;
};

// Scripted and bot controller input goes through the engine's PadFeed when it
// has one, else straight into Input's Gamepad, plugged in on first use as a
// real pad would be.
void feed_pad_button(Engine& engine, std::string_view name, bool down);
void feed_pad_axis(Engine& engine, std::string_view name, float value);

}  // namespace engine
