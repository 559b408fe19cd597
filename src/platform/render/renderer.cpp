/*
 * Draws each frame and shows it. render() sends the picture through the visible cameras in turn,
 * each getting the image the one before ended in, then brings the result into the final image and
 * puts the overlay on top. end_frame() saves the requested screenshots, copies a kept image to the
 * window and swaps. Both work on one shared Parts, whose final pointer says where the frame is
 * composed, so render() must set it before anything reads it.
 */
#include "platform/render/renderer.h"

#include "platform/render/gl.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/render/camera_director.h"
#include "platform/render/effect_pass.h"
#include "platform/render/frame_targets.h"
#include "platform/render/gpu_cache.h"
#include "platform/render/overlay_pass.h"
#include "platform/render/particle_pass.h"
#include "platform/render/render_assets.h"
#include "platform/render/scene_pass.h"
#include "platform/render/scene_preload.h"
#include "platform/render/screenshot.h"

namespace engine {

// Members are built from top to bottom and destroyed in reverse, so the window exists before the
// cache and the passes and outlives them.
struct Renderer::Parts {
  Parts(Engine& e, const WindowOptions& o) : engine(e), window(o), cache(e), scene(cache, e), effects(cache), overlay(cache) {}
  Engine& engine;
  Window window;
  GpuCache cache;
  FrameTargets scene_images;   // the scene's resolution
  FrameTargets window_images;  // the window's, for passes after a pixelation
  RenderTexture kept;          // the final image with keep_frame
  RenderTexture window_image;  // the window itself (framebuffer 0)
  RenderTexture* final = &window_image;
  ScenePass scene;
  ParticlePass particles{cache};
  EffectPass effects;
  OverlayPass overlay;
  OverlayList overlay_list;
  std::vector<std::string> screenshots;
  std::vector<std::string> failed_screenshots;
  FrameStats stats;
  bool drawn = false;
};

Renderer::Renderer(Engine& engine, const WindowOptions& options)
    : parts_(std::make_unique<Parts>(engine, options)) {}

// The kept image is released while parts_ still holds the window.
Renderer::~Renderer() { release_color_image(parts_->kept); }

Window& Renderer::window() { return parts_->window; }
void Renderer::request_screenshot(std::string path) { parts_->screenshots.push_back(std::move(path)); }
const std::vector<std::string>& Renderer::failed_screenshots() const { return parts_->failed_screenshots; }
const FrameStats& Renderer::stats() const { return parts_->stats; }
// The size taken at the last render(), which may differ from the window's present size.
Vec2 Renderer::frame_size() const {
  return {static_cast<float>(parts_->window_image.width), static_cast<float>(parts_->window_image.height)};
}

// Reads whichever image the last render() composed in, and leaves the window's framebuffer bound.
std::vector<uint8_t> Renderer::read_frame() const {
  const RenderTexture& f = *parts_->final;
  glBindFramebuffer(GL_FRAMEBUFFER, f.framebuffer);
  auto px = read_framebuffer(f.width, f.height);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return px;
}

namespace {

// The cameras whose pictures show: lowest depth first, from the highest one
// that clears to a colour (everything under it would be painted over).
std::vector<Camera*> visible_cameras(const Scene& scene) {
  std::vector<Camera*> cameras;
  for (Camera* c : scene.find_components<Camera>())
    if (c->active_and_enabled()) cameras.push_back(c);
  // Cameras of equal depth keep the order in which they were found.
  std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  // With depths 0 to 3 where 0 and 2 clear to a colour, the search from the top stops at 2 and
  // leaves 2 and 3. When none clears to a colour, all stay.
  for (size_t i = cameras.size(); i-- > 0;)
    if (cameras[i]->clear == CameraClear::color) {
      cameras.erase(cameras.begin(), cameras.begin() + static_cast<long>(i));
      break;
    }
  return cameras;
}

}  // namespace

const RenderTexture& Renderer::draw_camera(Camera& cam, const RenderTexture* below, bool last) {
  Parts& p = *parts_;
  const int win_w = p.window_image.width, win_h = p.window_image.height;
  const EffectPlan plan = EffectPlan::of(cam);

  // The scene's resolution: what a pixelation among the effects keeps, or the
  // window's. A camera drawn over others works at their picture's size.
  int w = win_w, h = win_h;
  const bool over = below && cam.clear != CameraClear::color;
  if (over) {
    w = below->width;
    h = below->height;
  } else {
    // In a 1920 by 1080 window, a plan of 270 lines at render_scale 0.5 gives 135 lines and 240
    // columns. A plan of 0 lines, or of at least the window's, uses the window's lines.
    const int lines = plan.lines > 0 && plan.lines < win_h ? plan.lines : win_h;
    h = std::max(1, static_cast<int>(std::lround(lines * std::clamp(static_cast<double>(render_scale), 0.1, 1.0))));
    w = h == win_h ? win_w : std::max(1, static_cast<int>(std::lround(static_cast<double>(h) * win_w / win_h)));
  }
  p.scene_images.resize(w, h);
  p.stats.scene_width = w;
  p.stats.scene_height = h;
  // The picture below may already be the current scene image; otherwise it is copied in so this
  // camera can draw over it.
  if (over && below != &p.scene_images.current())
    p.effects.blit(*below, p.scene_images.current(), nullptr, nullptr, 0, 0.f);

  glBindFramebuffer(GL_FRAMEBUFFER, p.scene_images.scene_framebuffer());
  glViewport(0, 0, w, h);
  // Depth is cleared even over another camera's picture, so that camera's surfaces cannot hide
  // this one's.
  GLbitfield clear = GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
  // The first camera has no picture below it, so it starts from black even if it does not clear to
  // a colour; otherwise old contents would show through.
  if (cam.clear == CameraClear::color || !below) {
    const Color c = cam.clear == CameraClear::color ? cam.clear_color : Color(0.f, 0.f, 0.f, 1.f);
    glClearColor(c.r, c.g, c.b, 1.f);
    clear |= GL_COLOR_BUFFER_BIT;
  }
  glClear(clear);

  Scene& scene = *p.engine.scene();
  const CameraDirector* director = scene.system<CameraDirector>();
  ViewSetup view;
  // Only the main camera shakes; the others keep their own view.
  const bool shaken = &cam == Camera::main(scene) && director && director->shaking();
  view.view = shaken ? cam.view(director->shake_position(), director->shake_rotation()) : cam.view();
  // The window's shape is used because w and h are rounded: 100 lines of a 1366 by 768 window make
  // 178 columns, a ratio of 1.78 instead of about 1.7786.
  view.projection = cam.projection(static_cast<float>(win_w) / static_cast<float>(win_h));
  // The last column of the inverted view matrix is the eye's place in the world, shake included.
  view.eye = Vec3(glm::inverse(view.view)[3]);
  view.size = {static_cast<float>(w), static_cast<float>(h)};
  view.pixel_scale = static_cast<float>(h) / static_cast<float>(win_h);
  p.scene.batching = batching;
  p.scene.room_culling = room_culling;
  p.scene.draw(scene, view, debug_view);
  p.stats.draw_calls += p.scene.draw_calls();
  p.stats.indices += p.scene.indices();
  glBindFramebuffer(GL_FRAMEBUFFER, p.scene_images.current().framebuffer);  // colour only: particles read the depth
  glViewport(0, 0, w, h);
  p.stats.draw_calls += p.particles.draw(scene, view, p.scene_images.depth_texture(), p.engine.time().frame,
                                         p.engine.time().delta);
  ++p.stats.cameras;

  ChainTargets targets;
  targets.scene = &p.scene_images;
  // At equal sizes one set of images serves both halves of the effect chain.
  targets.window = (w == win_w && h == win_h) ? &p.scene_images : &p.window_images;
  targets.window_width = win_w;
  targets.window_height = win_h;
  // Only the last camera may write the final image; an earlier one's result must stay readable as
  // the picture below the next.
  targets.final = last ? p.final : nullptr;
  return p.effects.run(cam, plan, targets, static_cast<float>(p.engine.time().time), &p.stats.effects);
}

void Renderer::render() {
  Parts& p = *parts_;
  // Cleared once per frame, because draw_camera adds its counts camera by camera.
  p.stats = {};
  const Vec2 size = p.window.size();
  // A window without area counts as one pixel, which keeps the divisions by its height valid.
  const int win_w = std::max(1, static_cast<int>(size.x)), win_h = std::max(1, static_cast<int>(size.y));
  p.window_image.width = win_w;
  p.window_image.height = win_h;
  if (keep_frame) {
    resize_color_image(p.kept, win_w, win_h);
    p.final = &p.kept;
  } else {
    release_color_image(p.kept);
    p.final = &p.window_image;
  }

  const RenderTexture* image = nullptr;
  if (Scene* scene = p.engine.scene()) {
    const std::vector<Camera*> cameras = visible_cameras(*scene);
    for (Camera* cam : cameras) image = &draw_camera(*cam, image, cam == cameras.back());
  }
  // Without a scene or a visible camera the overlay still needs a cleared image under it.
  if (!image) {
    glBindFramebuffer(GL_FRAMEBUFFER, p.final->framebuffer);
    glViewport(0, 0, win_w, win_h);
    glClearColor(0.f, 0.f, 0.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT);
  } else if (image != p.final) {
    p.effects.blit(*image, *p.final, nullptr, nullptr, 0, 0.f);  // the one enlargement
  }

  // The scene's systems add their overlays before the engine's services do.
  p.overlay_list.clear();
  auto collect = [&](Service& s) {
    if (auto* src = dynamic_cast<OverlaySource*>(&s)) src->draw_overlay(p.overlay_list);
  };
  if (Scene* scene = p.engine.scene()) scene->systems().each(collect);
  p.engine.services().each(collect);
  glBindFramebuffer(GL_FRAMEBUFFER, p.final->framebuffer);
  glViewport(0, 0, win_w, win_h);
  p.overlay.draw(p.overlay_list, {static_cast<float>(win_w), static_cast<float>(win_h)});
  p.stats.overlay_quads = static_cast<int>(p.overlay_list.quads.size());
  p.drawn = true;
}

void Renderer::end_frame() {
  Parts& p = *parts_;
  // drawn is reset every frame, so a frame whose render step did not run is composed here.
  if (!p.drawn) render();  // a frame without a scene still shows and saves something
  p.drawn = false;
  if (!p.screenshots.empty()) {
    const auto pixels = read_frame();  // before it is shown, while the window's image is still whole
    for (const std::string& path : p.screenshots) {
      // One failed file does not stop the others. Its message is logged and kept, and the request
      // is dropped with the rest, not retried.
      try {
        write_png(path, p.final->width, p.final->height, pixels);
        p.engine.log("screenshot written to " + path);
      } catch (const std::exception& e) {
        p.engine.log(e.what());
        p.failed_screenshots.push_back(e.what());
      }
    }
    p.screenshots.clear();
  }
  // Both images had the same size at render(), so this copies pixel for pixel. It must come before
  // the swap.
  if (p.final != &p.window_image) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, p.final->framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, p.final->width, p.final->height, 0, 0, p.window_image.width, p.window_image.height,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  p.window.swap();
  p.cache.end_frame();
}

void Renderer::preload(const Scene& scene) {
  preload_scene(scene, parts_->cache, parts_->scene.skinned(), parts_->scene.shadows());
  parts_->scene.prepare(scene);
}

// The asset loaders go in before the renderer. The scene hook keeps a reference to the renderer,
// which the engine's services own.
Renderer& install_renderer(Engine& engine, const WindowOptions& options) {
  install_render_assets(engine);
  Renderer& r = engine.services().add(std::make_unique<Renderer>(engine, options));
  engine.on_scene_loaded([&r](Scene& scene) { r.preload(scene); });
  return r;
}

}  // namespace engine
