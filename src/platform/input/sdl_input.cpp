/*
 * Turns queued SDL events into calls on the engine's Input service and its gamepad, and passes the
 * cursor lock held by Input back to the window. end_frame drives both directions: the cursor
 * first, then the queue, one event at a time through handle. Pointer positions depend on the
 * scales and height cached by refresh_screen_size, so a resize updates them before later events
 * are converted. The open controller and its instance id are set and cleared together, and button
 * and axis events from other pads are dropped by comparing that id.
 */
#include "platform/input/sdl_input.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/input/sdl_virtual_pad.h"

namespace engine {

SdlInput::SdlInput(Engine& engine, Input& input) : engine_(engine), input_(input) {
  refresh_screen_size();
  // Controllers are a bonus: a system without the subsystem still plays by
  // keyboard and mouse. Connected pads arrive as device-added events.
  controllers_ready_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  if (!controllers_ready_) engine_.log(std::string("input: no game controllers: ") + SDL_GetError());
}

// The pad is closed while its subsystem is still up. The quit runs only after a successful init,
// because SDL counts the two against each other.
SdlInput::~SdlInput() {
  close_controller();
  if (controllers_ready_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlInput::refresh_screen_size() {
  SDL_Window* w = SDL_GL_GetCurrentWindow();
  if (!w) return;
  int ww = 0, wh = 0, dw = 0, dh = 0;
  SDL_GetWindowSize(w, &ww, &wh);
  SDL_GL_GetDrawableSize(w, &dw, &dh);
  // A size of zero would break the divisions below, so the last good scales and height stay in
  // use. A window 1280 wide with a drawable 2560 wide gives a scale of 2.
  if (ww <= 0 || wh <= 0 || dw <= 0 || dh <= 0) return;
  pixel_scale_x_ = static_cast<float>(dw) / ww;
  pixel_scale_y_ = static_cast<float>(dh) / wh;
  screen_height_ = static_cast<float>(dh);
  input_.set_screen_size({static_cast<float>(dw), static_cast<float>(dh)});
}

void SdlInput::end_frame() {
  apply_cursor();
  SDL_Event e;
  while (SDL_PollEvent(&e)) handle(e);
}

void SdlInput::apply_cursor() {
  const bool locked = input_.cursor_locked();
  // The initial -1 equals neither 0 nor 1, so the first call reaches SDL; after that only a change
  // of the lock does.
  if (applied_cursor_ == static_cast<int>(locked)) return;
  applied_cursor_ = static_cast<int>(locked);
  SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE);
  if (SDL_Window* w = SDL_GL_GetCurrentWindow()) SDL_SetWindowGrab(w, locked ? SDL_TRUE : SDL_FALSE);
  SDL_ShowCursor(locked ? SDL_DISABLE : SDL_ENABLE);
}

// ---- controllers ---------------------------------------------------------------

// The game follows one controller at a time: the first one plugged in.
void SdlInput::open_controller(int device_index) {
  if (controller_ || !SDL_IsGameController(device_index)) return;
  SDL_GameController* pad = SDL_GameControllerOpen(device_index);
  if (!pad) {
    engine_.log(std::string("input: cannot open controller: ") + SDL_GetError());
    return;
  }
  controller_ = pad;
  // Opening takes a device index, which can shift as pads come and go; later events carry the
  // instance id, so that is what is kept.
  controller_id_ = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
  const char* name = SDL_GameControllerName(pad);
  input_.gamepad().connect(name ? name : "controller");
  engine_.log(std::string("input: controller connected: ") + input_.gamepad().name());
}

void SdlInput::close_controller() {
  if (!controller_) return;
  SDL_GameControllerClose(controller_);
  controller_ = nullptr;
  controller_id_ = -1;
  input_.gamepad().disconnect();
}

// ---- events --------------------------------------------------------------------

void SdlInput::handle(const SDL_Event& e) {
  // SDL counts y down from the top in window units. With a scale of 2 and a drawable height of
  // 1440, y 100 becomes 1440 - 200 = 1240 from the bottom.
  auto mouse_at = [&](int x, int y) {
    return Vec2(x * pixel_scale_x_, screen_height_ - y * pixel_scale_y_);
  };
  switch (e.type) {
    case SDL_QUIT:
      engine_.quit();
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED) refresh_screen_size();
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED)
        input_.lose_focus();
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) engine_.quit();
      break;
    case SDL_KEYDOWN:
      // Repeats of a held key are dropped, so one hold is one press. Press and release build the
      // name the same way, so that they match.
      if (!e.key.repeat) input_.press_key(Input::normalise(SDL_GetKeyName(e.key.keysym.sym)));
      break;
    case SDL_KEYUP:
      input_.release_key(Input::normalise(SDL_GetKeyName(e.key.keysym.sym)));
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;  // touches come as finger events
      if (SDL_GetRelativeMouseMode()) {
        input_.move_mouse_by({e.motion.xrel * pixel_scale_x_, -e.motion.yrel * pixel_scale_y_});
      } else {
        input_.move_mouse_to(mouse_at(e.motion.x, e.motion.y));
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) break;
      // SDL numbers buttons 1 left, 2 middle, 3 right; ours are 0, 2, 1.
      const int b = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
      // The position is updated before the button, so the click lands where it happened. In
      // relative mode the pointer has no meaningful position to set.
      if (!SDL_GetRelativeMouseMode()) input_.move_mouse_to(mouse_at(e.button.x, e.button.y));
      if (e.type == SDL_MOUSEBUTTONDOWN) input_.press_mouse(b);
      else input_.release_mouse(b);
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const Vec2 screen = input_.screen_size();
      // Finger positions are fractions from the top-left: y 0.25 on a screen 1440 high becomes
      // 0.75 * 1440 = 1080.
      const Vec2 p{e.tfinger.x * screen.x, (1.f - e.tfinger.y) * screen.y};
      const int id = static_cast<int>(e.tfinger.fingerId);
      if (e.type == SDL_FINGERDOWN) input_.touch_down(id, p);
      else if (e.type == SDL_FINGERMOTION) input_.touch_move(id, p);
      else input_.touch_up(id, p);
      break;
    }
    case SDL_CONTROLLERDEVICEADDED:
      open_controller(e.cdevice.which);  // a device index
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      if (e.cdevice.which != controller_id_) break;  // an instance id
      close_controller();
      // open_controller ignores a second pad, so the old one has to be closed first. An index that
      // fails to open leaves controller_ null and the loop tries the next.
      for (int i = 0; i < SDL_NumJoysticks() && !controller_; ++i) open_controller(i);
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      if (e.cbutton.which != controller_id_) break;
      const char* name = SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(e.cbutton.button));
      if (!name) break;
      if (e.type == SDL_CONTROLLERBUTTONDOWN) input_.gamepad().press(name);
      else input_.gamepad().release(name);
      break;
    }
    case SDL_CONTROLLERAXISMOTION: {
      if (e.caxis.which != controller_id_) break;
      const char* name = SDL_GameControllerGetStringForAxis(static_cast<SDL_GameControllerAxis>(e.caxis.axis));
      // The raw range is lopsided: -32768 / 32767 falls just below -1, hence the lower clamp.
      if (name) input_.gamepad().set_axis(name, std::max(-1.f, e.caxis.value / 32767.f));
      break;
    }
    default:
      break;
  }
}

SdlInput& install_sdl_input(Engine& engine) {
  // SdlInput keeps a reference to Input, so Input has to exist first.
  Input* input = engine.service<Input>();
  if (!input) input = &engine.services().add(std::make_unique<Input>());
  SdlInput& sdl = engine.services().add(std::make_unique<SdlInput>(engine, *input));
  engine.services().add(std::make_unique<SdlVirtualPad>(engine));
  return sdl;
}

}  // namespace engine
