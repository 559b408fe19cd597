// Draws every active ParticleSystem of the scene after the scene pass, into
// the colour image only (the scene's depth is read as a texture for the soft
// fade and the hidden test, never written). Each system is moved on once per
// frame, by scaled frame time, before its first draw.
#pragma once

#include "platform/render/gl.h"

#include <cstdint>
#include <vector>

namespace engine {

class GpuCache;
class Scene;
struct ViewSetup;

class ParticlePass {
 public:
  explicit ParticlePass(GpuCache& cache) : cache_(cache) {}
  ~ParticlePass();
  // Returns the draw calls made.
  int draw(Scene& scene, const ViewSetup& view, GLuint depth_texture, uint64_t frame, float dt);

 private:
  GpuCache& cache_;
  GLuint vao_ = 0, vbo_ = 0;
  uint64_t simulated_frame_ = ~0ULL;
  std::vector<float> data_;
};

}  // namespace engine
