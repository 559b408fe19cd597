// The window and renderer: one engine-wide service, present only in windowed
// runs (game code checks engine.service<Renderer>()).
//
// Each frame, in its render step: every active, enabled camera of the scene
// draws the scene into an off-screen image (lowest depth first), then runs the
// image effects on its object; then the overlay of every OverlaySource service
// or scene system is drawn on top. At the end of the frame, requested
// screenshots are written from that composed image and it is shown.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/service.h"
#include "platform/render/window.h"

namespace engine {

class Engine;

struct FrameStats {
  int cameras = 0;
  int draw_calls = 0;
  int effects = 0;
  int overlay_quads = 0;
};

class Renderer : public Service {
 public:
  // Throws WindowError when there is no display or GL 3.3 context.
  Renderer(Engine& engine, const WindowOptions& options);
  ~Renderer() override;

  Window& window();
  // Writes a PNG of this frame's composed image at the end of the frame.
  void request_screenshot(std::string path);
  // "<path>: <why>" for every requested screenshot that could not be written.
  const std::vector<std::string>& failed_screenshots() const;
  // Draws DebugLines when on.
  bool debug_view = false;
  const FrameStats& stats() const;
  // The composed image of the last frame, RGBA8 with the top row first.
  std::vector<uint8_t> read_frame() const;
  Vec2 frame_size() const;

  void render() override;
  void end_frame() override;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

// Opens the window, installs the Renderer and, if not already there, the
// render assets and scene systems (install_render_assets). Throws WindowError.
Renderer& install_renderer(Engine& engine, const WindowOptions& options);

}  // namespace engine
