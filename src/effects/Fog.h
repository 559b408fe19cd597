// Depth-based fog over the rendered image: after its camera renders, feeds the
// fog colour, density and offset to its material and copies the image through it,
// unless the pixelation right after it does the fog as it reads each cell.
#pragma once

#include <memory>

#include "platform/core/forward.h"
#include "platform/core/math.h"
#include "platform/render/image_effect.h"

namespace engine {
class Shader;  // a shader program asset
}

namespace game {

class Fog : public engine::ImageEffect {
 public:
  engine::Shader* fogShader = nullptr;
  engine::Color fogColor{0.f, 0.f, 0.f, 0.f};
  float fogDensity = 0.f;
  float fogOffset = 0.f;
  engine::Material* fogMat = nullptr;  // made once from fogShader unless set in the editor

  Fog();
  ~Fog() override;  // both where the made material is complete

  void awake() override;
  // After the camera on this object has rendered.
  void render_image(engine::EffectContext& context) override;
  engine::Material* pass_material() override { return fogMat; }
  // With the stock fog shader, a pixelation right after it fogs each cell as
  // it reads it (see sc_psx_shader).
  bool folds_forward() const override;
  // What lies past the far plane: its camera's clear colour. Surfaces fade
  // into it as they near the far plane, before the fog.
  engine::Color far_colour() const;

  static void describe(engine::TypeBuilder<Fog>& t);

 private:
  std::unique_ptr<engine::Material> made_;  // ours, never part of the scene's assets
};

}  // namespace game
