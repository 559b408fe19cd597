// The window and renderer: one engine-wide service, present only in windowed
// runs (game code checks engine.service<Renderer>()).
//
// The frame, in its render step (Renderer::render, in this order):
//   1. cameras: the active, enabled cameras, lowest depth first, from the
//      highest one that clears to a colour (the ones below it would be drawn
//      over). For each camera (draw_camera):
//        a. plan its effects (EffectPlan): the passes that draw this frame and
//           the resolution a pixelation among them allows;
//        b. scene pass (ScenePass) into the scene-sized images;
//        c. effect passes (EffectPass): at the scene's size up to the
//           pixelation, at the window's after it; the frame's last pass
//           writes the frame's final image.
//   2. enlarge: when no pass wrote the final image, one copy does.
//   3. overlay (OverlayPass): the UI of every OverlaySource service or scene
//      system, at the window's resolution, on the final image.
// The final image is the window itself (screenshots read it before it is
// shown), or with keep_frame a window-sized image copied to the window at the
// end of the frame. A new pass that draws before a camera's scene (a
// shadow map) goes before 1b in draw_camera; one over the 3D picture is an
// ImageEffect; one over everything goes after 3.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/service.h"
#include "platform/render/image_effect.h"
#include "platform/render/window.h"

namespace engine {

class Camera;
class Engine;
class Scene;

struct FrameStats {
  int cameras = 0;
  int draw_calls = 0;
  long long indices = 0;  // of the scene's surfaces
  int effects = 0;
  int overlay_quads = 0;
  int scene_width = 0, scene_height = 0;  // the last camera's 3D picture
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
  // The 3D picture's lines as a share of the window's (or of a pixelation's),
  // 0.5 to 1; the UI is always drawn at the window's resolution.
  float render_scale = 1.f;
  // Composes every frame in an image that read_frame() reads after the frame
  // (drawing tests). Costs a window-sized copy per frame.
  bool keep_frame = false;
  // Still level pieces drawn merged by material (off: one draw each, the
  // reference picture for tests).
  bool batching = true;
  // Items in rooms no open doorway shows are left out (off: the reference
  // picture for tests).
  bool room_culling = true;
  const FrameStats& stats() const;
  // The composed image of the last frame (with keep_frame), RGBA8 with the top
  // row first.
  std::vector<uint8_t> read_frame() const;
  Vec2 frame_size() const;

  void render() override;
  void end_frame() override;
  // Readies everything the scene may draw (run when each scene has loaded).
  void preload(const Scene& scene);

 private:
  // Draws one camera over `below` (the picture of the cameras before it, or
  // null); returns the image its chain ended in.
  const RenderTexture& draw_camera(Camera& camera, const RenderTexture* below, bool last);
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

// Opens the window, installs the Renderer (preloading every scene as it
// loads) and, if not already there, the render assets and scene systems
// (install_render_assets). Throws WindowError.
Renderer& install_renderer(Engine& engine, const WindowOptions& options);

}  // namespace engine
