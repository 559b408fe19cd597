#include "effects/sc_psx_shader.h"

#include "platform/core/type_registry.h"
#include "platform/render/material.h"

namespace game {

void sc_psx_shader::render_image(engine::EffectContext& context) { context.blit(material); }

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
