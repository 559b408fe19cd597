#include "platform/render/renderer.h"

#include "platform/render/gl.h"

#include <algorithm>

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
#include "platform/render/screenshot.h"

namespace engine {

struct Renderer::Parts {
  Parts(Engine& e, const WindowOptions& o) : engine(e), window(o), cache(e), scene(cache, e), effects(cache), overlay(cache) {}
  Engine& engine;
  Window window;
  GpuCache cache;
  FrameTargets targets;
  ScenePass scene;
  ParticlePass particles{cache};
  EffectPass effects;
  OverlayPass overlay;
  OverlayList overlay_list;
  std::vector<std::string> screenshots;
  FrameStats stats;
  bool drawn = false;
};

Renderer::Renderer(Engine& engine, const WindowOptions& options)
    : parts_(std::make_unique<Parts>(engine, options)) {
  const Vec2 size = parts_->window.size();
  parts_->targets.resize(static_cast<int>(size.x), static_cast<int>(size.y));
}

Renderer::~Renderer() = default;

Window& Renderer::window() { return parts_->window; }
void Renderer::request_screenshot(std::string path) { parts_->screenshots.push_back(std::move(path)); }
const FrameStats& Renderer::stats() const { return parts_->stats; }
Vec2 Renderer::frame_size() const { return {parts_->targets.width(), parts_->targets.height()}; }

std::vector<uint8_t> Renderer::read_frame() const {
  FrameTargets& t = parts_->targets;
  glBindFramebuffer(GL_FRAMEBUFFER, t.current().framebuffer);
  auto px = read_framebuffer(t.width(), t.height());
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return px;
}

void Renderer::render() {
  Parts& p = *parts_;
  p.stats = {};
  const Vec2 size = p.window.size();
  p.targets.resize(static_cast<int>(size.x), static_cast<int>(size.y));
  const Vec2 px{p.targets.width(), p.targets.height()};

  glBindFramebuffer(GL_FRAMEBUFFER, p.targets.scene_framebuffer());
  glViewport(0, 0, p.targets.width(), p.targets.height());
  glClearColor(0.f, 0.f, 0.f, 1.f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

  Scene* scene = p.engine.scene();
  if (scene) {
    std::vector<Camera*> cameras;
    for (Camera* c : scene->find_components<Camera>())
      if (c->active_and_enabled()) cameras.push_back(c);
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    const CameraDirector* director = scene->system<CameraDirector>();
    Camera* main = Camera::main(*scene);
    for (Camera* cam : cameras) {
      glBindFramebuffer(GL_FRAMEBUFFER, p.targets.scene_framebuffer());
      glViewport(0, 0, p.targets.width(), p.targets.height());
      GLbitfield clear = GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
      if (cam->clear == CameraClear::color) {
        const Color c = cam->clear_color;
        glClearColor(c.r, c.g, c.b, 1.f);
        clear |= GL_COLOR_BUFFER_BIT;
      }
      glClear(clear);
      ViewSetup view;
      const bool shaken = cam == main && director && director->shaking();
      view.view = shaken ? cam->view(director->shake_position(), director->shake_rotation()) : cam->view();
      view.projection = cam->projection(px.x / px.y);
      view.eye = Vec3(glm::inverse(view.view)[3]);
      view.size = px;
      p.scene.draw(*scene, view, debug_view);
      p.stats.draw_calls += p.scene.draw_calls();
      glBindFramebuffer(GL_FRAMEBUFFER, p.targets.current().framebuffer);
      p.stats.draw_calls += p.particles.draw(*scene, view, p.targets.depth_texture(), p.engine.time().frame,
                                             p.engine.time().delta);
      p.stats.effects += p.effects.run(*cam, p.targets, static_cast<float>(p.engine.time().time));
      ++p.stats.cameras;
    }
  }

  p.overlay_list.clear();
  auto collect = [&](Service& s) {
    if (auto* src = dynamic_cast<OverlaySource*>(&s)) src->draw_overlay(p.overlay_list);
  };
  if (scene) scene->systems().each(collect);
  p.engine.services().each(collect);
  glBindFramebuffer(GL_FRAMEBUFFER, p.targets.current().framebuffer);
  glViewport(0, 0, p.targets.width(), p.targets.height());
  p.overlay.draw(p.overlay_list, px);
  p.stats.overlay_quads = static_cast<int>(p.overlay_list.quads.size());
  p.drawn = true;
}

void Renderer::end_frame() {
  Parts& p = *parts_;
  if (!p.drawn) render();  // a frame without a scene still shows and saves something
  p.drawn = false;
  if (!p.screenshots.empty()) {
    const auto pixels = read_frame();
    for (const std::string& path : p.screenshots) {
      try {
        write_png(path, p.targets.width(), p.targets.height(), pixels);
        p.engine.log("screenshot written to " + path);
      } catch (const std::exception& e) {
        p.engine.log(e.what());
      }
    }
    p.screenshots.clear();
  }
  const Vec2 win = p.window.size();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, p.targets.current().framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, p.targets.width(), p.targets.height(), 0, 0, static_cast<GLint>(win.x),
                    static_cast<GLint>(win.y), GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  p.window.swap();
  p.cache.end_frame();
}

Renderer& install_renderer(Engine& engine, const WindowOptions& options) {
  install_render_assets(engine);
  auto r = std::make_unique<Renderer>(engine, options);
  return engine.services().add(std::move(r));
}

}  // namespace engine
