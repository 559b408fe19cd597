// Scanlines with noise over the rendered image, optionally in grey, while
// switched on; otherwise the image passes unchanged.
#pragma once

#include "platform/core/forward.h"
#include "platform/render/image_effect.h"

namespace game {

class ScanlinesEffect : public engine::ImageEffect {
 public:
  bool on = false;
  int grayscale = 0;  // 0/1 switch
  int amount = 800;
  float strength = 0.9f;
  float noise = 0.4f;
  float speed = 5.f;
  engine::Material* material = nullptr;

  void update() override;
  void render_image(engine::EffectContext& context) override;
  engine::Material* pass_material() override { return material; }
  // Off, and while the player has flashing effects turned off, it gets no pass.
  bool draws_image() const override;

  static void describe(engine::TypeBuilder<ScanlinesEffect>& t);
};

}  // namespace game
