// The display options the window itself carries: the mode (windowed,
// borderless, fullscreen), its size, vertical sync and the render scale of
// its 3D picture. The window opens as they were left; F11 and Alt+Enter
// switch between windowed and borderless.
#pragma once

#include "platform/core/service.h"
#include "platform/render/window.h"

namespace engine {
class Engine;
class PlayerSettings;
}  // namespace engine

namespace game {

// The window to open for these settings (the rest of `base` kept).
engine::WindowOptions window_options_for(const engine::PlayerSettings& settings, engine::WindowOptions base);

class DisplayOptions : public engine::Service {
 public:
  explicit DisplayOptions(engine::Engine& engine) : engine_(engine) {}
  void begin_frame() override;

 private:
  void apply_to_window();
  void remember_window_size();

  engine::Engine& engine_;
  long applied_version_ = -1;
  int frames_ = 0;
  int opened_width_ = 0, opened_height_ = 0;
};

void install_display_options(engine::Engine& engine);

}  // namespace game
