// The retro low-fidelity look: every rendered image is copied through its material.
#pragma once

#include "platform/core/component.h"
#include "platform/core/forward.h"
#include "platform/core/sequence.h"

namespace engine {
class RenderTexture;  // a rendered image handed to full-screen effects
}

namespace game {

class sc_psx_shader : public engine::Component {
 public:
  engine::Material* material = nullptr;

  void on_render_image(engine::RenderTexture& source, engine::RenderTexture& destination);

  template <class Table>
  static void describe(Table& t) {
    t.field("material", &sc_psx_shader::material);
  }
};

}  // namespace game
