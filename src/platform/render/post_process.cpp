/*
 * Brightens or darkens a camera's picture by one factor, worked out afresh at each query. At
 * exactly 1 no pass is drawn; otherwise the factor goes to a shared material that scales the
 * image.
 */
#include "platform/render/post_process.h"

#include "platform/core/engine.h"
#include "platform/render/material.h"
#include "platform/render/shader.h"
#include "platform/settings/player_settings.h"

namespace engine {

Material* PostProcessLayer::exposure_material() {
  if (!material_) material_ = Material::from_shader(engine().assets().get<Shader>("exposure"));
  return material_.get();
}

// A missing profile or a disabled exposure counts as 1, so brightness still applies. Compensation
// 1.5 with brightness 0.8 gives 1.2.
float PostProcessLayer::exposure() const {
  // The scene's compensation, then the player's own brightness over it.
  float value = profile && profile->auto_exposure.enabled ? profile->auto_exposure.compensation : 1.f;
  if (const auto* settings = engine().service<PlayerSettings>())
    value *= static_cast<float>(settings->number("brightness"));
  return value;
}

bool PostProcessLayer::draws_image() const { return exposure() != 1.f; }

void PostProcessLayer::render_image(EffectContext& context) {
  if (!draws_image()) return;
  Material* m = exposure_material();
  m->set_float("_Exposure", exposure());
  context.blit(m);
}

}  // namespace engine
