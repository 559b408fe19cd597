// Runs a camera's image effects over its picture: each effect that draws this
// frame (active, enabled, `draws_image`), in component order, reads the image
// so far and writes the next one. Passes up to the pixelation stay at the
// scene's resolution; the pass after it writes the window's size, so the
// picture is enlarged once; when that pass is the frame's last, it writes the
// final image itself (else the renderer's one copy enlarges, unless the
// pixelation is the last pass and enlarges itself).
#pragma once

#include "platform/render/gl.h"

#include <vector>

#include "platform/render/frame_targets.h"
#include "platform/render/image_effect.h"

namespace engine {

class Camera;
class GpuCache;

// Where one camera's chain draws.
struct ChainTargets {
  FrameTargets* scene = nullptr;   // holds the drawn scene; passes up to the pixelation
  FrameTargets* window = nullptr;  // window-sized, for passes after it (may be `scene`)
  int window_width = 0, window_height = 0;
  RenderTexture* final = nullptr;  // the last pass after the pixelation writes here; null: it stays in a target
};

// The effects of a camera that draw this frame, and the resolution they allow.
struct EffectPlan {
  std::vector<ImageEffect*> passes;
  std::vector<const ImageEffect*> folded;  // per pass: the effect it does as well, or null
  int pixelation = -1;  // index of the last pass that pixelates, -1: none
  int lines = 0;        // the scene's height for that pixelation, 0: full resolution
  static EffectPlan of(const Camera& camera);
};

class EffectPass {
 public:
  explicit EffectPass(GpuCache& cache);
  ~EffectPass();
  // Runs the plan's passes; returns the image the chain ended in (`final`
  // when its last pass wrote there, else the scene's image when none drew).
  const RenderTexture& run(const Camera& camera, const EffectPlan& plan, const ChainTargets& targets, float time,
                           int* passes_run);
  // Full-screen copy through a material (null: plain copy) into
  // `destination`, which may be larger (enlarged pixel for pixel).
  void blit(const RenderTexture& source, const RenderTexture& destination, const Material* material,
            const Camera* camera, GLuint depth, float time);

 private:
  GpuCache& cache_;
  GLuint empty_vao_ = 0;
};

}  // namespace engine
