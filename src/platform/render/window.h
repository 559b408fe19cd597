// The game window and its OpenGL 3.3 core context (SDL2). The cursor follows
// Input::cursor_locked (applied by SdlInput).
#pragma once

#include <stdexcept>
#include <string>

#include "platform/core/math.h"

struct SDL_Window;

namespace engine {

struct WindowOptions {
  int width = 1280;
  int height = 720;
  std::string title = "First Day";
  std::string icon_file;    // PNG shown by the window manager ("" for none)
  bool fullscreen = false;  // borderless window covering the desktop
  bool exclusive_fullscreen = false;  // with fullscreen: the display switched to the window's mode
  bool resizable = true;
  bool vsync = true;
  bool hidden = false;      // tests and benchmarks
};

class WindowError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Window {
 public:
  // Throws WindowError when no window or GL 3.3 context can be had.
  explicit Window(const WindowOptions& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Drawable size in pixels.
  Vec2 size() const;
  void swap();
  SDL_Window* handle() const { return window_; }

 private:
  void set_icon(const std::string& path);

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace engine
