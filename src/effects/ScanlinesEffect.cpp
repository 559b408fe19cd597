/*
 * Feeds the look's settings to the material once per update and then draws the image through it.
 * The drawing side tests the comfort setting as well as the switch, while update tests only the
 * switch and the material.
 */
#include "effects/ScanlinesEffect.h"

#include "platform/core/type_registry.h"
#include "platform/render/material.h"
#include "platform/settings/player_settings.h"

namespace game {

void ScanlinesEffect::update() {
  // While off, the material keeps the values last written; the first update after switching on
  // refreshes them.
  if (!on || !material) return;
  material->set_int("_Grayscale", grayscale);
  material->set_int("_Amount", amount);
  material->set_float("_Strength", strength);
  material->set_float("_Noise", noise);
  material->set_float("_Speed", speed);
}

bool ScanlinesEffect::draws_image() const { return on && material && !engine::effects_reduced(engine()); }

void ScanlinesEffect::render_image(engine::EffectContext& context) {
  context.blit(on && !engine::effects_reduced(engine()) ? material : nullptr);
}

void ScanlinesEffect::describe(engine::TypeBuilder<ScanlinesEffect>& t) {
  t.field("on", &ScanlinesEffect::on);
  t.field("grayscale", &ScanlinesEffect::grayscale);
  t.field("amount", &ScanlinesEffect::amount);
  t.field("strength", &ScanlinesEffect::strength);
  t.field("noise", &ScanlinesEffect::noise);
  t.field("speed", &ScanlinesEffect::speed);
  t.field("material", &ScanlinesEffect::material);
}

}  // namespace game
