#include "effects/sc_psx_shader.h"

#include "effects/Fog.h"
#include "platform/core/type_registry.h"
#include "platform/render/material.h"

namespace game {

void sc_psx_shader::render_image(engine::EffectContext& context) {
  if (material) {
    // Set every frame: the shader fogs only while a fog is folded in.
    const auto* fog = dynamic_cast<const Fog*>(context.folded);
    material->set_float("_FogDensity", fog ? fog->fogDensity : 0.f);
    if (fog) {
      material->set_vector("_FogColor", fog->fogColor);
      material->set_float("_FogOffset", fog->fogOffset);
      material->set_vector("_FarColor", fog->far_colour());
    }
  }
  context.blit(material);
}

bool sc_psx_shader::takes_folded(const engine::ImageEffect& before) const {
  return material && dynamic_cast<const Fog*>(&before) != nullptr;
}

int sc_psx_shader::image_lines() const {
  if (!material) return 0;
  // The shader's own fallback when the material sets no resolution.
  const float lines = material->get_float("_Resolution", 0.f);
  return lines > 0.f ? static_cast<int>(lines) : 240;
}

void sc_psx_shader::describe(engine::TypeBuilder<sc_psx_shader>& t) {
  t.field("material", &sc_psx_shader::material);
}

}  // namespace game
