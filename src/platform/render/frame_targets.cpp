/*
 * Makes and frees the off-screen images a frame is drawn into. Each colour image gets two
 * framebuffers: its own, with colour only, and one that also attaches the shared depth-stencil
 * image. A resize to a new size frees everything before building again, so texture and framebuffer
 * ids taken earlier no longer hold.
 */
#include "platform/render/frame_targets.h"

#include <stdexcept>

namespace engine {

FrameTargets::~FrameTargets() { release(); }

// Clearing the record zeroes the ids, so a second release does nothing.
void release_color_image(RenderTexture& t) {
  if (t.framebuffer) glDeleteFramebuffers(1, &t.framebuffer);
  if (t.color_texture) glDeleteTextures(1, &t.color_texture);
  t = RenderTexture{};
}

void resize_color_image(RenderTexture& t, int width, int height) {
  if (t.framebuffer && t.width == width && t.height == height) return;
  release_color_image(t);
  t.width = width;
  t.height = height;
  glGenTextures(1, &t.color_texture);
  glBindTexture(GL_TEXTURE_2D, t.color_texture);
  // Only storage is allocated; the contents are undefined until something is drawn or cleared.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glGenFramebuffers(1, &t.framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color_texture, 0);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    throw std::runtime_error("the frame's off-screen image could not be made");
  // Leaves the default framebuffer bound, so a caller in the middle of drawing must bind its own
  // again.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Width and height keep their old values; the zeroed depth id is what makes the next resize
// rebuild.
void FrameTargets::release() {
  for (RenderTexture& t : images_) release_color_image(t);
  for (GLuint& f : scene_fbos_) {
    if (f) glDeleteFramebuffers(1, &f);
    f = 0;
  }
  if (depth_) glDeleteTextures(1, &depth_);
  depth_ = 0;
}

void FrameTargets::resize(int width, int height) {
  // A window shrunk to 0 by 0 gets 1 by 1 images, since a framebuffer with an empty attachment is
  // incomplete.
  width = width < 1 ? 1 : width;
  height = height < 1 ? 1 : height;
  if (width == width_ && height == height_ && depth_) return;
  release();
  width_ = width;
  height_ = height;
  glGenTextures(1, &depth_);
  glBindTexture(GL_TEXTURE_2D, depth_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH24_STENCIL8, width, height, 0, GL_DEPTH_STENCIL, GL_UNSIGNED_INT_24_8,
               nullptr);
  // Nearest, because blending depths across an edge would give a distance where no surface lies.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  for (int i = 0; i < 2; ++i) {
    RenderTexture& t = images_[i];
    resize_color_image(t, width, height);
    glGenFramebuffers(1, &scene_fbos_[i]);
    // resize_color_image unbinds its framebuffer when it builds, so this one is bound only after
    // that call.
    glBindFramebuffer(GL_FRAMEBUFFER, scene_fbos_[i]);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color_texture, 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
      throw std::runtime_error("the frame's depth image could not be attached");
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace engine
