// The few engine operations the dialogue presenter and the book reader need,
// each safe with a missing reference: fixture scenes and headless runs leave
// widgets, sounds and animators out.
#pragma once

#include <string>

#include "platform/core/forward.h"

namespace game::dialogue {

void set_active(engine::GameObject* object, bool active);
void set_tag(engine::GameObject* object, const std::string& tag);
void show_text(engine::Label* label, const std::string& text);
void play_once(engine::AudioSource* source, engine::AudioClip* clip);
// Animation controllers are driven through the one integer parameter "aksi".
void set_aksi(engine::Animator* animator, int value);
engine::Animator* animator_of(engine::GameObject* object);
// Width and height of an object's UI rectangle (its image widget's size).
void set_widget_size(engine::GameObject* object, float width, float height);

// The stored language: true for Indonesian.
bool indonesian(engine::Engine& engine);

}  // namespace game::dialogue
