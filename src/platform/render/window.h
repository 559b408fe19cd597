// The game window and its OpenGL 3.3 core context (SDL2), and the cursor.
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

  // The desktop game locks the cursor: hidden, held in the window, and mouse
  // motion reported as relative movement.
  void set_cursor_locked(bool locked);
  void set_cursor_confined(bool confined);
  void set_cursor_visible(bool visible);
  bool cursor_locked() const { return locked_; }

 private:
  void set_icon(const std::string& path);

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool locked_ = false;
};

}  // namespace engine
