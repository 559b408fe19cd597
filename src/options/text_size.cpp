/*
 * Scales a box and its listed labels by the factor of the chosen text size. awake() records the
 * unscaled sizes and places once, and update() calls apply() again whenever the factor differs
 * from the last one applied. Each pass computes from the recorded values, so repeated changes
 * never add up.
 */
#include "options/text_size.h"

#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/type_registry.h"
#include "platform/settings/player_settings.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_rect.h"

namespace game {

float text_size_factor(const engine::Engine& engine) {
  const auto* settings = engine.service<engine::PlayerSettings>();
  const std::string size = settings ? settings->choice("text_size") : "normal";
  // Anything but the two larger choices, a missing settings service included, gives 1.
  return size == "largest" ? 1.5f : size == "large" ? 1.25f : 1.f;
}

void TextSize::awake() {
  if (auto* box = object().get<engine::UiRect>()) box_height_ = box->size_delta.y;
  for (engine::Label* label : teks) {
    if (!label) continue;
    auto* rect = label->object().get<engine::UiRect>();
    // A label without a rect records zeros, which apply() leaves unused as long as the label has
    // none.
    base_.push_back({label, label->font_size, rect ? rect->anchored_position.y : 0.f, rect ? rect->size_delta.y : 0.f});
  }
  apply(text_size_factor(engine()));
}

void TextSize::update() {
  const float factor = text_size_factor(engine());
  if (factor != applied_) apply(factor);
}

void TextSize::apply(float factor) {
  applied_ = factor;
  if (auto* box = object().get<engine::UiRect>()) box->size_delta.y = box_height_ * factor;
  for (const Base& b : base_) {
    // Font sizes are whole numbers, so the product is rounded to the nearest: 22 at 1.25 is 27.5
    // and becomes 28.
    b.label->font_size = static_cast<int>(std::lround(static_cast<float>(b.font_size) * factor));
    if (auto* rect = b.label->object().get<engine::UiRect>()) {
      rect->anchored_position.y = b.y * factor;
      rect->size_delta.y = b.height * factor;
    }
  }
}

void TextSize::describe(engine::TypeBuilder<TextSize>& t) {
  t.field("teks", &TextSize::teks);
}

}  // namespace game
