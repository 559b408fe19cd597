// Feeds SDL's window events into engine::Input: keys by SDL key name in lower
// case, the mouse in drawable pixels with +y up from the bottom-left (relative
// motion while the cursor is locked), touches with their finger ids, one game
// controller through SDL's GameController (plugged in and out at any time;
// another connected one takes over when it goes), window resizes as the screen
// size, focus loss and minimising as Input::focus_lost, and closing the window
// as a quit; it gives the window the cursor the game asked for
// (Input::cursor_locked). Windowed runs install it next to the Renderer;
// headless runs have none.
#pragma once

#include <cstdint>

#include "platform/core/service.h"

union SDL_Event;
struct _SDL_GameController;

namespace engine {

class Engine;
class Input;

class SdlInput : public Service {
 public:
  SdlInput(Engine& engine, Input& input);
  ~SdlInput() override;
  SdlInput(const SdlInput&) = delete;
  SdlInput& operator=(const SdlInput&) = delete;
  // Events are pumped at the end of a frame, so Input::begin_frame of the
  // next frame shows them whatever the order the services were added in.
  void end_frame() override;
  // One event (the pump, and tests that make events by hand).
  void handle(const SDL_Event& event);
  Input& input() { return input_; }

 private:
  void refresh_screen_size();
  void apply_cursor();
  void open_controller(int device_index);
  void close_controller();
  Engine& engine_;
  Input& input_;
  float pixel_scale_x_ = 1.f, pixel_scale_y_ = 1.f;  // drawable pixels per window unit
  float screen_height_ = 720.f;
  int applied_cursor_ = -1;  // the cursor lock last given to SDL (-1: none yet)
  bool controllers_ready_ = false;
  _SDL_GameController* controller_ = nullptr;
  int controller_id_ = -1;   // its joystick instance id
};

// Adds an SdlInput for the engine's Input service (adding that first if missing).
SdlInput& install_sdl_input(Engine& engine);

}  // namespace engine
