// The few engine operations the dialogue presenter and the book reader need,
// each safe with a missing reference: fixture scenes and headless runs leave
// widgets, sounds and animators out.
#pragma once

#include <string>

#include "platform/core/forward.h"
#include "shared/scene_calls.h"

namespace game::dialogue {

using calls::animator_of;
using calls::play_once;
using calls::set_active;
using calls::set_aksi;
using calls::set_tag;
using calls::transcribe_panel;

void show_text(engine::Label* label, const std::string& text);
// Width and height of an object's UI rectangle (its image widget's size).
void set_widget_size(engine::GameObject* object, float width, float height);
// Widens (up to max_width), then heightens, a box until the label stretched
// inside it shows its whole text.
void grow_to_text(engine::GameObject* box, engine::Label* text, float max_width);

}  // namespace game::dialogue
