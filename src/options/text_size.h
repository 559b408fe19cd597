// The player's text size (normal, large, largest) on a box of text: the
// labels listed grow by the size's factor, their places and heights with
// them, and the box grows upward by the same factor so the text still fits.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/forward.h"

namespace game {

// 1, 1.25 or 1.5 for "normal", "large" and "largest".
float text_size_factor(const engine::Engine& engine);

class TextSize : public engine::Component {
 public:
  std::vector<engine::Label*> teks;  // the labels that grow

  void awake() override;
  void update() override;

  static void describe(engine::TypeBuilder<TextSize>& t);

 private:
  struct Base {
    engine::Label* label;
    int font_size;
    float y, height;
  };
  void apply(float factor);
  std::vector<Base> base_;
  float box_height_ = 0.f;
  float applied_ = 1.f;
};

}  // namespace game
