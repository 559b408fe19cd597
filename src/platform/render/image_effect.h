// Full-screen effects run after a camera has rendered. Each ImageEffect on the
// rendering camera's object (active and enabled, in component order) gets the
// image so far as `source` and writes `destination`, normally with one
// blit() through a material whose shader does the effect. The next effect
// reads what this one wrote. An effect that does not blit passes the image on
// unchanged. Without a renderer (headless) render_image is never called.
//
// Before the frame the renderer asks each effect whether it will draw
// (`draws_image`): an effect that is off gets no pass at all. An effect that
// pixelates (`image_lines` above 0) lets the scene and the effects before it
// be drawn at that many lines; the image is enlarged once, by the first pass
// after it (or by a plain copy), to the window's size. An effect that folds
// forward (`folds_forward`) into a next pass that takes it (`takes_folded`)
// is done by that pass and gets none of its own.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {

class Camera;
class Material;

// A rendered image handed to effects: a GL colour texture, and the camera's
// depth texture when it asked for one (0 otherwise).
class RenderTexture {
 public:
  int width = 0;
  int height = 0;
  uint32_t color_texture = 0;
  uint32_t depth_texture = 0;
  uint32_t framebuffer = 0;
};

class EffectContext {
 public:
  virtual ~EffectContext() = default;
  RenderTexture* source = nullptr;
  RenderTexture* destination = nullptr;
  const Camera* camera = nullptr;
  // The effect just before this one whose work this pass does as it reads
  // the image (see `takes_folded`), or null.
  const ImageEffect* folded = nullptr;
  bool written = false;  // set by blit()

  // Copies source to destination through `material`'s shader (its named
  // properties become uniforms); a null material copies unchanged.
  virtual void blit(const Material* material) = 0;
};

class ImageEffect : public Component {
 public:
  virtual void render_image(EffectContext& context) = 0;
  // False when render_image would leave the image as it is (the effect is off).
  virtual bool draws_image() const { return true; }
  // Lines of the picture this effect leaves (a pixelation), or 0 when it keeps
  // the picture's full resolution.
  virtual int image_lines() const { return 0; }
  // True when a pixelation's shader gives every cell one colour whatever size
  // it draws at: as the frame's last pass it then draws the enlarged picture
  // itself, and the frame saves the copy that would enlarge it.
  virtual bool enlarges_itself() const { return false; }
  // True for a change made to each pixel from its own colour and depth alone
  // (a fog): when the next pass takes it (`takes_folded`), it gets no pass of
  // its own, which saves a full-screen pass and the wait for the one before.
  virtual bool folds_forward() const { return false; }
  // True when this pass's shader can do `before`'s work as it reads each
  // pixel; render_image then finds it in the context's `folded`.
  virtual bool takes_folded(const ImageEffect& before) const {
    (void)before;
    return false;
  }
  // The material its pass draws with, so its program is built while the
  // scene loads (null: a plain copy, or none).
  virtual Material* pass_material() { return nullptr; }
};

}  // namespace engine
