/*
 * Plans which of a camera's image effects run and carries the picture through them. EffectPlan::of
 * walks the components once, merging an effect into its successor where both agree and noting
 * where pixelation happens. EffectPass::run then hands each pass a source and a destination, and
 * the effect calls back through its context into EffectPass::blit, which does the drawing. Only a
 * pass that did blit moves the picture on.
 */
#include "platform/render/effect_pass.h"

#include "platform/core/object.h"
#include "platform/render/camera.h"
#include "platform/render/gpu_cache.h"
#include "platform/render/material.h"

namespace engine {

namespace {

// Carries one pass's inputs to the effect; `written` tells run afterwards whether the effect drew
// at all.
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

EffectPlan EffectPlan::of(const Camera& camera) {
  EffectPlan plan;
  ImageEffect* pending = nullptr;  // folds forward, waiting to see whether the next pass takes it
  // The index is taken before the push, so it names this very pass. With several pixelating passes
  // the last index is kept, but the largest line count.
  auto add = [&plan](ImageEffect* effect, const ImageEffect* folded) {
    if (const int lines = effect->image_lines(); lines > 0) {
      plan.pixelation = static_cast<int>(plan.passes.size());
      plan.lines = std::max(plan.lines, lines);
    }
    plan.passes.push_back(effect);
    plan.folded.push_back(folded);
  };
  for (const auto& c : camera.object().components()) {
    auto* effect = dynamic_cast<ImageEffect*>(c.get());
    if (!effect || !effect->active_and_enabled() || !effect->draws_image()) continue;
    // If A folds forward and B takes it, the plan holds one pass, B with A folded. If B refuses, A
    // is added alone ahead of B, which keeps component order.
    if (pending && effect->takes_folded(*pending)) {
      add(effect, pending);
      pending = nullptr;
      continue;
    }
    if (pending) add(pending, nullptr);
    pending = effect->folds_forward() ? effect : nullptr;
    if (!pending) add(effect, nullptr);
  }
  // A folding effect at the end of the list has no successor to take it, so it runs as its own
  // pass.
  if (pending) add(pending, nullptr);
  return plan;
}

// Needs a current GL context, as does the destructor.
EffectPass::EffectPass(GpuCache& cache) : cache_(cache) { glGenVertexArrays(1, &empty_vao_); }
EffectPass::~EffectPass() { glDeleteVertexArrays(1, &empty_vao_); }

const RenderTexture& EffectPass::run(const Camera& camera, const EffectPlan& plan, const ChainTargets& t, float time,
                                     int* passes_run) {
  const GLuint depth = has_flag(camera.depth_texture_mode, DepthTextureMode::depth) ? t.scene->depth_texture() : 0;
  const RenderTexture* image = &t.scene->current();  // the picture so far
  for (size_t i = 0; i < plan.passes.size(); ++i) {
    const bool last = i + 1 == plan.passes.size();
    // With pixelation at index 1 of three passes, 0 and 1 stay at scene size and 2 is enlarged.
    // With none the index is -1, so every pass counts as enlarged.
    const bool enlarged = static_cast<int>(i) > plan.pixelation;
    FrameTargets* into = enlarged ? t.window : t.scene;
    // Resizing to an unchanged size keeps the images, so a later pass can still read what the one
    // before it left in the window's set.
    if (enlarged && into != t.scene) into->resize(t.window_width, t.window_height);
    // A pixelation writes at its own size (its shader runs once per cell),
    // so the frame's enlargement is the pass after it, or a plain copy.
    // One that enlarges itself may write the final image, when its cells are
    // the picture's pixels (so each window pixel picks the same cell).
    const bool self_enlarged = static_cast<int>(i) == plan.pixelation && plan.passes[i]->enlarges_itself() &&
                               plan.passes[i]->image_lines() == image->height;
    const bool to_final = last && t.final && (enlarged || self_enlarged);
    Context ctx(*this, depth, time);
    // A copy, so the depth texture can be filled in without touching the target's own record.
    RenderTexture source = *image;
    source.depth_texture = depth;
    ctx.source = &source;
    ctx.destination = to_final ? t.final : &into->spare();
    ctx.camera = &camera;
    ctx.folded = plan.folded[i];
    plan.passes[i]->render_image(ctx);
    // An effect that drew nothing is skipped without a swap, so the next pass reads the same
    // picture. If it was the last, `final` stays unwritten, and the returned reference tells the
    // caller where the picture is.
    if (!ctx.written) continue;
    if (passes_run) ++*passes_run;
    if (to_final) return *t.final;
    into->swap();
    image = &into->current();
  }
  return *image;
}

void EffectPass::blit(const RenderTexture& source, const RenderTexture& destination, const Material* material,
                      const Camera* camera, GLuint depth, float time) {
  glBindFramebuffer(GL_FRAMEBUFFER, destination.framebuffer);
  glViewport(0, 0, destination.width, destination.height);
  // These states are left off on return; later drawing that needs them must turn them on again.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  GlProgram& p = cache_.program(material ? material->shader : nullptr, ProgramUse::fullscreen);
  p.use();
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, source.color_texture);
  // Enlarging keeps each pixel of the smaller picture a sharp block.
  const bool enlarging = destination.width > source.width || destination.height > source.height;
  // Filters belong to the texture and outlast the call, so they are set on each blit to suit this
  // pair of sizes.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, enlarging ? GL_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, enlarging ? GL_NEAREST : GL_LINEAR);
  p.set("_MainTex", 0);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, depth ? depth : cache_.white_texture());
  p.set("_CameraDepthTexture", 1);
  glActiveTexture(GL_TEXTURE0);
  const float w = static_cast<float>(source.width), h = static_cast<float>(source.height);
  // Sizes come from the source, not the destination: a 320 by 180 picture gives (320, 180, 1/320,
  // 1/180) however large the output is.
  p.set("_ScreenSize", Vec4(w, h, 1.f / w, 1.f / h));
  p.set("_Time", time);
  if (camera) p.set("_ZParams", Vec2(camera->near_clip, camera->far_clip));
  // Set last, so a material value with the same name as one of the uniforms above wins.
  if (material) {
    for (const auto& [n, v] : material->floats()) p.set(n, v);
    for (const auto& [n, v] : material->ints()) p.set(n, v);
    for (const auto& [n, v] : material->vectors()) p.set(n, v);
  }
  // Core profile GL refuses to draw without a bound vertex array, even though these three vertices
  // read no buffer.
  glBindVertexArray(empty_vao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
}

}  // namespace engine
