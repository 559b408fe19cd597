#include "platform/render/effect_pass.h"

#include "platform/core/object.h"
#include "platform/render/camera.h"
#include "platform/render/gpu_cache.h"
#include "platform/render/material.h"

namespace engine {

namespace {

class Context : public EffectContext {
 public:
  Context(EffectPass& pass, GLuint depth, float time) : pass_(pass), depth_(depth), time_(time) {}
  void blit(const Material* material) override {
    pass_.blit(*source, *destination, material, camera, depth_, time_);
    written = true;
  }

 private:
  EffectPass& pass_;
  GLuint depth_;
  float time_;
};

}  // namespace

EffectPass::EffectPass(GpuCache& cache) : cache_(cache) { glGenVertexArrays(1, &empty_vao_); }
EffectPass::~EffectPass() { glDeleteVertexArrays(1, &empty_vao_); }

int EffectPass::run(const Camera& camera, FrameTargets& targets, float time) {
  int written = 0;
  const GLuint depth = has_flag(camera.depth_texture_mode, DepthTextureMode::depth) ? targets.depth_texture() : 0;
  for (const auto& c : camera.object().components()) {
    auto* effect = dynamic_cast<ImageEffect*>(c.get());
    if (!effect || !effect->active_and_enabled()) continue;
    Context ctx(*this, depth, time);
    ctx.source = &targets.current();
    ctx.destination = &targets.spare();
    ctx.source->depth_texture = depth;
    ctx.camera = &camera;
    effect->render_image(ctx);
    if (ctx.written) {
      targets.swap();
      ++written;
    }
  }
  return written;
}

void EffectPass::blit(const RenderTexture& source, const RenderTexture& destination, const Material* material,
                      const Camera* camera, GLuint depth, float time) {
  glBindFramebuffer(GL_FRAMEBUFFER, destination.framebuffer);
  glViewport(0, 0, destination.width, destination.height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  GlProgram& p = cache_.program(material ? material->shader : nullptr, ProgramUse::fullscreen);
  p.use();
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, source.color_texture);
  p.set("_MainTex", 0);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, depth ? depth : cache_.white_texture());
  p.set("_CameraDepthTexture", 1);
  glActiveTexture(GL_TEXTURE0);
  const float w = static_cast<float>(source.width), h = static_cast<float>(source.height);
  p.set("_ScreenSize", Vec4(w, h, 1.f / w, 1.f / h));
  p.set("_Time", time);
  if (camera) p.set("_ZParams", Vec2(camera->near_clip, camera->far_clip));
  if (material) {
    for (const auto& [n, v] : material->floats()) p.set(n, v);
    for (const auto& [n, v] : material->ints()) p.set(n, v);
    for (const auto& [n, v] : material->vectors()) p.set(n, v);
  }
  glBindVertexArray(empty_vao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
}

}  // namespace engine
