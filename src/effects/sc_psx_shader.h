// The retro low-fidelity look: every rendered image is copied through its material.
#pragma once

#include "platform/core/forward.h"
#include "platform/render/image_effect.h"

namespace game {

class sc_psx_shader : public engine::ImageEffect {
 public:
  engine::Material* material = nullptr;

  void render_image(engine::EffectContext& context) override;
  engine::Material* pass_material() override { return material; }
  // The look keeps one pixel per cell of its material's "_Resolution" lines
  // (240 when unset), so everything before it is drawn at that height.
  int image_lines() const override;
  // Its shader picks each cell's colour from the cell alone.
  bool enlarges_itself() const override { return true; }
  // The Fog right before it: its shader fogs each cell from the cell's own
  // colour and depth, the same as the fog's pass would have left it.
  bool takes_folded(const engine::ImageEffect& before) const override;

  static void describe(engine::TypeBuilder<sc_psx_shader>& t);
};

}  // namespace game
