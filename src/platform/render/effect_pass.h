// Runs a camera's image effects over the frame: each active, enabled
// ImageEffect on the camera's object, in component order, reads the frame so
// far and writes the spare image, which then becomes the frame.
#pragma once

#include "platform/render/gl.h"

#include "platform/render/frame_targets.h"
#include "platform/render/image_effect.h"

namespace engine {

class Camera;
class GpuCache;

class EffectPass {
 public:
  explicit EffectPass(GpuCache& cache);
  ~EffectPass();
  // Returns how many effects wrote the image.
  int run(const Camera& camera, FrameTargets& targets, float time);
  // Full-screen copy through a material (null: plain copy) into `destination`.
  void blit(const RenderTexture& source, const RenderTexture& destination, const Material* material,
            const Camera* camera, GLuint depth, float time);

 private:
  GpuCache& cache_;
  GLuint empty_vao_ = 0;
};

}  // namespace engine
