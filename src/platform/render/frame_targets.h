// One size of off-screen images a frame is composed in: two colour images that
// the effect chain ping-pongs between, sharing one depth-stencil image that
// the scene is drawn with (and that effects read as the camera's depth
// texture). The renderer keeps one set at the scene's resolution and, when a
// pass needs it, one at the window's.
#pragma once

#include <epoxy/gl.h>

#include "platform/render/image_effect.h"

namespace engine {

class FrameTargets {
 public:
  FrameTargets() = default;
  ~FrameTargets();
  FrameTargets(const FrameTargets&) = delete;
  FrameTargets& operator=(const FrameTargets&) = delete;

  // Remakes the images when the size changes.
  void resize(int width, int height);
  bool made() const { return depth_ != 0; }
  int width() const { return width_; }
  int height() const { return height_; }
  // The image holding the frame so far.
  RenderTexture& current() { return images_[current_]; }
  RenderTexture& spare() { return images_[1 - current_]; }
  void swap() { current_ = 1 - current_; }
  GLuint depth_texture() const { return depth_; }
  // The current image with the depth-stencil attached, for drawing the scene.
  // Effects write through colour-only framebuffers, so reading the depth
  // texture while writing never loops back.
  GLuint scene_framebuffer() const { return scene_fbos_[current_]; }

 private:
  void release();
  RenderTexture images_[2];
  GLuint scene_fbos_[2] = {0, 0};
  GLuint depth_ = 0;
  int current_ = 0;
  int width_ = 0, height_ = 0;
};

// A lone colour image with its framebuffer (the frame kept for screenshots).
// `resize` remakes it when the size changes; `release` frees it.
void resize_color_image(RenderTexture& image, int width, int height);
void release_color_image(RenderTexture& image);

}  // namespace engine
