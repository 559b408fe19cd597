#include "dialogue/panel_calls.h"

#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_rect.h"
#include "progress/progress_keys.h"

namespace game::dialogue {

void set_active(engine::GameObject* object, bool active) {
  if (object) object->set_active(active);
}

void set_tag(engine::GameObject* object, const std::string& tag) {
  if (object) object->set_tag(tag);
}

void show_text(engine::Label* label, const std::string& text) {
  if (label) label->text = text;
}

void play_once(engine::AudioSource* source, engine::AudioClip* clip) {
  if (source && clip) source->play_one_shot(clip);
}

void set_aksi(engine::Animator* animator, int value) {
  if (animator) animator->set_int("aksi", value);
}

engine::Animator* animator_of(engine::GameObject* object) {
  return object ? object->get<engine::Animator>() : nullptr;
}

void set_widget_size(engine::GameObject* object, float width, float height) {
  if (!object) return;
  if (auto* rect = object->get<engine::UiRect>()) rect->size_delta = {width, height};
}

// Without a store (a bare test engine) the game speaks English.
bool indonesian(engine::Engine& engine) { return engine.has_store() && progress::indonesian(engine.store()); }

}  // namespace game::dialogue
