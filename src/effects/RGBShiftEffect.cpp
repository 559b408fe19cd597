/*
 * Copies the tuning fields into the material on each update while switched on, and later draws the
 * image through that material. The switch, the material and the player's comfort setting together
 * decide whether there is a pass.
 */
#include "effects/RGBShiftEffect.h"

#include "platform/core/type_registry.h"
#include "platform/render/material.h"
#include "platform/settings/player_settings.h"

namespace game {

void RGBShiftEffect::update() {
  if (!on || !material) return;
  material->set_float("_Amount", amount);
  material->set_float("_Speed", speed);
}

bool RGBShiftEffect::draws_image() const { return on && material && !engine::effects_reduced(engine()); }

void RGBShiftEffect::render_image(engine::EffectContext& context) {
  // A null material stands for the unchanged image, so blit is called in either case.
  context.blit(on && !engine::effects_reduced(engine()) ? material : nullptr);
}

void RGBShiftEffect::describe(engine::TypeBuilder<RGBShiftEffect>& t) {
  t.field("on", &RGBShiftEffect::on);
  t.field("amount", &RGBShiftEffect::amount);
  t.field("speed", &RGBShiftEffect::speed);
  t.field("material", &RGBShiftEffect::material);
}

}  // namespace game
