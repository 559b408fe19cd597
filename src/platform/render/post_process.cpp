#include "platform/render/post_process.h"

#include "platform/core/engine.h"
#include "platform/render/material.h"
#include "platform/render/shader.h"

namespace engine {

Material* PostProcessLayer::exposure_material() {
  if (!material_) material_ = Material::from_shader(engine().assets().get<Shader>("exposure"));
  return material_.get();
}

bool PostProcessLayer::draws_image() const {
  return profile && profile->auto_exposure.enabled && profile->auto_exposure.compensation != 1.f;
}

void PostProcessLayer::render_image(EffectContext& context) {
  if (!draws_image()) return;
  Material* m = exposure_material();
  m->set_float("_Exposure", profile->auto_exposure.compensation);
  context.blit(m);
}

}  // namespace engine
