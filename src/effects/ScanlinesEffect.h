// Scanlines with noise over the rendered image, optionally in grey, while
// switched on; otherwise the image passes unchanged.
#pragma once

#include "platform/core/component.h"
#include "platform/core/forward.h"
#include "platform/core/sequence.h"

namespace engine {
class RenderTexture;  // a rendered image handed to full-screen effects
}

namespace game {

class ScanlinesEffect : public engine::Component {
 public:
  bool on = false;
  int grayscale = 0;  // 0/1 switch
  int amount = 800;
  float strength = 0.9f;
  float noise = 0.4f;
  float speed = 5.f;
  engine::Material* material = nullptr;

  void update() override;
  void on_render_image(engine::RenderTexture& source, engine::RenderTexture& destination);

  template <class Table>
  static void describe(Table& t) {
    t.field("on", &ScanlinesEffect::on);
    t.field("grayscale", &ScanlinesEffect::grayscale);
    t.field("amount", &ScanlinesEffect::amount);
    t.field("strength", &ScanlinesEffect::strength);
    t.field("noise", &ScanlinesEffect::noise);
    t.field("speed", &ScanlinesEffect::speed);
    t.field("material", &ScanlinesEffect::material);
  }
};

}  // namespace game
