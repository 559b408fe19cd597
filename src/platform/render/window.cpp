/*
 * Opens an SDL window with its OpenGL context and passes size, swap and cursor requests on to SDL.
 * The constructor goes from video subsystem to attributes, window and context, each needing the
 * one before; the destructor takes them down in reverse.
 */
#include "platform/render/window.h"

#include <SDL2/SDL.h>

#include <iostream>
#include <stdexcept>

#include "platform/render/texture.h"

namespace engine {

Window::Window(const WindowOptions& o) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    throw WindowError(std::string("SDL video could not start: ") + SDL_GetError());
  // These must be set before the window is made, because SDL chooses its pixel format from them.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // we draw into our own targets
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (o.hidden) flags |= SDL_WINDOW_HIDDEN;
  if (o.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height, flags);
  if (!window_) {
    // Copied first, since the clean-up call may replace SDL's error text.
    const std::string why = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw WindowError("window could not be made: " + why);
  }
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    const std::string why = SDL_GetError();
    // A constructor that throws never reaches its destructor, so the window and subsystem are
    // released here.
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw WindowError("no OpenGL 3.3 core context: " + why);
  }
  if (!o.icon_file.empty()) set_icon(o.icon_file);
  SDL_GL_MakeCurrent(window_, context_);
  // The swap interval belongs to the current context, so this must follow SDL_GL_MakeCurrent.
  SDL_GL_SetSwapInterval(o.vsync ? 1 : 0);
}

// A missing icon leaves the window manager's default: the game plays on.
void Window::set_icon(const std::string& path) {
  std::unique_ptr<Texture> icon;
  try {
    icon = load_texture_file(path);
  } catch (const AssetError& e) {
    std::cerr << "window: no icon: " << e.what() << "\n";
    return;
  }
  // The surface borrows the icon's pixels, so `icon` must outlive it. Depth is in bits, the row
  // length in bytes: a 64 pixel row takes 256.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon->rgba.data(), icon->width, icon->height, 32,
                                                            icon->width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return;
  SDL_SetWindowIcon(window_, surface);  // SDL copies the pixels
  SDL_FreeSurface(surface);
}

Window::~Window() {
  if (locked_) SDL_SetRelativeMouseMode(SDL_FALSE);
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// On a high-DPI display this can exceed the size asked for: a 1280 x 720 window may have 2560 x
// 1440 pixels.
Vec2 Window::size() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

void Window::swap() { SDL_GL_SwapWindow(window_); }

void Window::set_cursor_locked(bool locked) {
  locked_ = locked;
  SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE);
  // The grab follows the lock both ways, so unlocking also ends a confinement that was set on its
  // own.
  set_cursor_confined(locked);
}

void Window::set_cursor_confined(bool confined) { SDL_SetWindowGrab(window_, confined ? SDL_TRUE : SDL_FALSE); }

void Window::set_cursor_visible(bool visible) { SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE); }

}  // namespace engine
