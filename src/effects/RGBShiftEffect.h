// Colour-channel shift over the rendered image, while switched on; otherwise
// the image passes unchanged.
#pragma once

#include "platform/core/forward.h"
#include "platform/render/image_effect.h"

namespace game {

class RGBShiftEffect : public engine::ImageEffect {
 public:
  bool on = false;
  float amount = 0.05f;
  float speed = 5.f;
  engine::Material* material = nullptr;

  void update() override;
  void render_image(engine::EffectContext& context) override;
  engine::Material* pass_material() override { return material; }
  // Off, and while the player has flashing effects turned off, it gets no pass.
  bool draws_image() const override;

  static void describe(engine::TypeBuilder<RGBShiftEffect>& t);
};

}  // namespace game
