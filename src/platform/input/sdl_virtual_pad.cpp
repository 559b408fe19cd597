#include "platform/input/sdl_virtual_pad.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/engine.h"
#include "platform/input/input.h"

namespace engine {

SdlVirtualPad::~SdlVirtualPad() {
  if (!joystick_) return;
  SDL_JoystickClose(joystick_);
  SDL_JoystickDetachVirtual(device_index_);
}

bool SdlVirtualPad::attach() {
  if (joystick_) return true;
  if (failed_) return false;
  // Buttons and axes numbered as SDL's GameController enums: SDL maps a
  // virtual joystick of this type one to one onto the standard layout.
  device_index_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                            SDL_CONTROLLER_BUTTON_MAX, 0);
  if (device_index_ >= 0) joystick_ = SDL_JoystickOpen(device_index_);
  if (!joystick_) {
    failed_ = true;
    failure_ = std::string("no virtual controller: ") + SDL_GetError();
    engine_.log("input: " + failure_);
    return false;
  }
  // Triggers at rest: the bottom of the raw range (raw 0 would read half pulled).
  set_axis("lefttrigger", 0.f);
  set_axis("righttrigger", 0.f);
  return true;
}

bool SdlVirtualPad::ready(std::string& error) {
  if (!attach()) {
    error = failure_;
    return false;
  }
  // SdlInput opens it from the device-added event it pumps at the end of a frame.
  const Input* input = engine_.service<Input>();
  return input && input->gamepad().connected();
}

void SdlVirtualPad::set_button(std::string_view name, bool down) {
  const SDL_GameControllerButton b = SDL_GameControllerGetButtonFromString(std::string(name).c_str());
  if (b == SDL_CONTROLLER_BUTTON_INVALID || !attach()) return;
  SDL_JoystickSetVirtualButton(joystick_, b, down ? 1 : 0);
}

void SdlVirtualPad::set_axis(std::string_view name, float value) {
  const SDL_GameControllerAxis a = SDL_GameControllerGetAxisFromString(std::string(name).c_str());
  if (a == SDL_CONTROLLER_AXIS_INVALID || !attach()) return;
  // The GameController maps a trigger's whole raw range, -32768..32767, onto 0..1.
  const bool trigger = a == SDL_CONTROLLER_AXIS_TRIGGERLEFT || a == SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
  const float v = std::clamp(value, trigger ? 0.f : -1.f, 1.f);
  const long raw = trigger ? std::lround(-32768.f + v * 65535.f) : std::lround(v * 32767.f);
  SDL_JoystickSetVirtualAxis(joystick_, a, static_cast<Sint16>(raw));
}

}  // namespace engine
