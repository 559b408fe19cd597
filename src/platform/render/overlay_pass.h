// Draws the frame's OverlayList (the UI and full-screen pictures) over the
// image in painter's order, batching neighbouring quads that share a texture
// and clip rectangle.
#pragma once

#include "platform/render/gl.h"

#include "platform/render/overlay.h"

namespace engine {

class GpuCache;

class OverlayPass {
 public:
  explicit OverlayPass(GpuCache& cache);
  ~OverlayPass();
  void draw(const OverlayList& list, Vec2 screen);

 private:
  GpuCache& cache_;
  GLuint vao_ = 0, vbo_ = 0;
};

}  // namespace engine
