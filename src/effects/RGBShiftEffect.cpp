#include "effects/RGBShiftEffect.h"

#include "platform/render/material.h"

namespace game {

void RGBShiftEffect::update() {
  if (!on || !material) return;
  material->set_float("_Amount", amount);
  material->set_float("_Speed", speed);
}

void RGBShiftEffect::render_image(engine::EffectContext& context) {
  context.blit(on ? material : nullptr);
}

}  // namespace game
