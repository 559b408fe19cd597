// Depth-based fog over the rendered image: after its camera renders, feeds the
// fog colour, density and offset to its material and copies the image through it.
#pragma once

#include "platform/core/component.h"
#include "platform/core/forward.h"
#include "platform/core/math.h"
#include "platform/core/sequence.h"

namespace engine {
class Shader;         // a shader program asset
class RenderTexture;  // a rendered image handed to full-screen effects
}

namespace game {

class Fog : public engine::Component {
 public:
  engine::Shader* fogShader = nullptr;
  engine::Color fogColor{0.f, 0.f, 0.f, 0.f};
  float fogDensity = 0.f;
  float fogOffset = 0.f;
  engine::Material* fogMat = nullptr;  // made once from fogShader unless set in the editor

  void awake() override;
  // After the camera on this object has rendered.
  void on_render_image(engine::RenderTexture& source, engine::RenderTexture& destination);

  template <class Table>
  static void describe(Table& t) {
    t.field("fogShader", &Fog::fogShader);
    t.field("fogColor", &Fog::fogColor);
    t.field("fogDensity", &Fog::fogDensity);
    t.field("fogOffset", &Fog::fogOffset);
    t.field("fogMat", &Fog::fogMat);
  }
};

}  // namespace game
