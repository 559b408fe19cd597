#include "dialogue/panel_calls.h"

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_rect.h"
#include "progress/progress_keys.h"

namespace game::dialogue {

void show_text(engine::Label* label, const std::string& text) {
  if (label) label->text = text;
}

void set_widget_size(engine::GameObject* object, float width, float height) {
  if (!object) return;
  if (auto* rect = object->get<engine::UiRect>()) rect->size_delta = {width, height};
}

// Without a store (a bare test engine) the game speaks English.
bool indonesian(engine::Engine& engine) { return engine.has_store() && progress::indonesian(engine.store()); }

}  // namespace game::dialogue
