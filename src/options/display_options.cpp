/*
 * Carries the player's display settings to the SDL window, and a dragged window size back to the
 * settings. window_options_for gives the options a window opens with; after that DisplayOptions,
 * added as an engine service, compares the settings' version each frame and applies them again
 * when it has changed. begin_frame makes sure the settings and the renderer exist before it calls
 * its two helpers, which rely on that.
 */
#include "options/display_options.h"

#include <SDL.h>

#include <memory>
#include <string>

#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/render/renderer.h"
#include "platform/settings/player_settings.h"

namespace game {

engine::WindowOptions window_options_for(const engine::PlayerSettings& settings, engine::WindowOptions base) {
  const std::string mode = settings.choice("display_mode");
  // Every mode but "windowed" opens full screen, and only "fullscreen" asks for the exclusive
  // kind: "borderless" gives true here and false below.
  base.fullscreen = mode != "windowed";
  base.exclusive_fullscreen = mode == "fullscreen";
  base.width = static_cast<int>(settings.number("window_width"));
  base.height = static_cast<int>(settings.number("window_height"));
  base.vsync = settings.toggle("vsync");
  return base;
}

void DisplayOptions::begin_frame() {
  auto* settings = engine_.service<engine::PlayerSettings>();
  const auto* input = engine_.service<engine::Input>();
  if (!settings || !input) return;
  const bool alt = input->key("left alt") || input->key("right alt");
  if (input->key_down("f11") || (alt && input->key_down("return")))
    settings->set("display_mode", settings->choice("display_mode") == "windowed" ? "borderless" : "windowed");
  if (!engine_.service<engine::Renderer>()) return;
  // Checked after the shortcut above, so a mode switched by F11 reaches the window in the same
  // frame.
  if (settings->version() != applied_version_) {
    applied_version_ = settings->version();
    apply_to_window();
  }
  // A dragged edge resizes many times a second: the size is kept twice a second.
  if (++frames_ % 30 == 0) remember_window_size();
}

void DisplayOptions::apply_to_window() {
  const auto& settings = *engine_.service<engine::PlayerSettings>();
  SDL_Window* window = engine_.service<engine::Renderer>()->window().handle();
  const std::string mode = settings.choice("display_mode");
  const Uint32 wanted = mode == "fullscreen" ? SDL_WINDOW_FULLSCREEN
                        : mode == "borderless" ? SDL_WINDOW_FULLSCREEN_DESKTOP
                                               : 0;
  // SDL_WINDOW_FULLSCREEN_DESKTOP contains the SDL_WINDOW_FULLSCREEN bit, so the masked flags are
  // compared whole; testing that one bit could not tell borderless from fullscreen.
  const Uint32 now = SDL_GetWindowFlags(window) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP);
  if (now != wanted) SDL_SetWindowFullscreen(window, wanted);
  SDL_GL_SetSwapInterval(settings.toggle("vsync") ? 1 : 0);
  // The setting is a percentage: 75 gives a scale of 0.75.
  engine_.service<engine::Renderer>()->render_scale = static_cast<float>(settings.number("render_scale") / 100.0);
}

void DisplayOptions::remember_window_size() {
  auto& settings = *engine_.service<engine::PlayerSettings>();
  if (settings.choice("display_mode") != "windowed") return;
  SDL_Window* window = engine_.service<engine::Renderer>()->window().handle();
  // A size forced by one of these states is not a windowed size the player chose.
  if (SDL_GetWindowFlags(window) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED)) return;
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  // Only a size the player gave it is kept: the one it opened at (which the
  // desktop may have changed) writes nothing.
  if (opened_width_ == 0) {
    opened_width_ = w;
    opened_height_ = h;
  }
  if (w == opened_width_ && h == opened_height_) return;
  opened_width_ = w;
  opened_height_ = h;
  // Each side is written only when it differs from the stored one, so a drag of the width alone
  // leaves the height's setting untouched.
  if (w != static_cast<int>(settings.number("window_width"))) settings.set("window_width", std::to_string(w));
  if (h != static_cast<int>(settings.number("window_height"))) settings.set("window_height", std::to_string(h));
}

void install_display_options(engine::Engine& engine) {
  engine.services().add(std::make_unique<DisplayOptions>(engine));
}

}  // namespace game
