/*
 * Sets label texts and box sizes for the dialogue widgets, leaving things as they are when an
 * object, its UiRect, the UI system or the font is missing.
 */
#include "dialogue/panel_calls.h"

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/ui/label.h"
#include "platform/ui/text_fit.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_system.h"
#include "progress/progress_keys.h"

namespace game::dialogue {

void show_text(engine::Label* label, const std::string& text) {
  if (label) label->text = text;
}

void set_widget_size(engine::GameObject* object, float width, float height) {
  if (!object) return;
  if (auto* rect = object->get<engine::UiRect>()) rect->size_delta = {width, height};
}

void grow_to_text(engine::GameObject* box, engine::Label* text, float max_width) {
  if (!box || !text) return;
  auto* rect = box->get<engine::UiRect>();
  auto* text_rect = text->object().get<engine::UiRect>();
  auto* ui = box->scene().system<engine::UiSystem>();
  // The label's bold flag picks the font to measure with; without a UI system the font stays null
  // and the check below returns.
  engine::Font* font = ui ? ui->default_font(text->bold) : nullptr;
  if (!rect || !text_rect || !font) return;
  // The label's size is only read; the box alone is resized.
  rect->size_delta = engine::box_for_text(*font, *text, rect->size_delta, text_rect->size_delta, max_width);
}

// Without a store (a bare test engine) the game speaks English.

}  // namespace game::dialogue
