// Colour-channel shift over the rendered image, while switched on; otherwise
// the image passes unchanged.
#pragma once

#include "platform/core/component.h"
#include "platform/core/forward.h"
#include "platform/core/sequence.h"

namespace engine {
class RenderTexture;  // a rendered image handed to full-screen effects
}

namespace game {

class RGBShiftEffect : public engine::Component {
 public:
  bool on = false;
  float amount = 0.05f;
  float speed = 5.f;
  engine::Material* material = nullptr;

  void update() override;
  void on_render_image(engine::RenderTexture& source, engine::RenderTexture& destination);

  template <class Table>
  static void describe(Table& t) {
    t.field("on", &RGBShiftEffect::on);
    t.field("amount", &RGBShiftEffect::amount);
    t.field("speed", &RGBShiftEffect::speed);
    t.field("material", &RGBShiftEffect::material);
  }
};

}  // namespace game
