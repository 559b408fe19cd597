#include "platform/render/window.h"

#include <SDL2/SDL.h>

#include <iostream>
#include <stdexcept>

#include "platform/render/texture.h"
#include "platform/render/window_fit.h"

namespace engine {

Window::Window(const WindowOptions& o) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    throw WindowError(std::string("SDL video could not start: ") + SDL_GetError());
#ifdef __EMSCRIPTEN__
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);  // WebGL2
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
#else
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
#endif
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // we draw into our own targets
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (o.hidden) flags |= SDL_WINDOW_HIDDEN;
  if (o.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (o.fullscreen) flags |= o.exclusive_fullscreen ? SDL_WINDOW_FULLSCREEN : SDL_WINDOW_FULLSCREEN_DESKTOP;
  // A small display gets a smaller window, whole and centred, not one hanging off its edges.
  SDL_Rect usable{0, 0, 0, 0};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = SDL_Rect{0, 0, 0, 0};
  const WindowPlace fit = fit_window(o.width, o.height, {usable.x, usable.y, usable.w, usable.h});
  const int x = usable.w > 0 ? fit.x : static_cast<int>(SDL_WINDOWPOS_CENTERED);
  const int y = usable.h > 0 ? fit.y : static_cast<int>(SDL_WINDOWPOS_CENTERED);
  window_ = SDL_CreateWindow(o.title.c_str(), x, y, fit.width, fit.height, flags);
  if (!window_) {
    const std::string why = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw WindowError("window could not be made: " + why);
  }
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    const std::string why = SDL_GetError();
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw WindowError("no OpenGL 3.3 core context: " + why);
  }
  if (!o.icon_file.empty()) set_icon(o.icon_file);
  SDL_GL_MakeCurrent(window_, context_);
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
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon->rgba.data(), icon->width, icon->height, 32,
                                                            icon->width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return;
  SDL_SetWindowIcon(window_, surface);  // SDL copies the pixels
  SDL_FreeSurface(surface);
}

Window::~Window() {
  SDL_SetRelativeMouseMode(SDL_FALSE);  // never leave the desktop's pointer captured
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

Vec2 Window::size() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

void Window::swap() { SDL_GL_SwapWindow(window_); }


}  // namespace engine
