// The small scene operations every part of the game shares, each safe to call
// with a missing reference: a fixture scene or a headless run may leave any
// wired part out, and then the call does nothing.
#pragma once

#include <string>

#include "platform/core/forward.h"

namespace game::calls {

void set_active(engine::GameObject* object, bool active);
void set_enabled(engine::Component* component, bool on);
void set_tag(engine::GameObject* object, const std::string& tag);
// The one integer parameter "aksi" that drives every animation controller.
void set_aksi(engine::Animator* animator, int value);
int aksi(const engine::Animator* animator);  // 0 without an animator
engine::Animator* animator_of(engine::GameObject* object);
void play_once(engine::AudioSource* source, engine::AudioClip* clip);
// Switches the box collider of `object` between trigger volume and solid.
void set_box_trigger(engine::GameObject* object, bool trigger);
// Scene fog through the scene's render settings (none in a bare scene).
void set_scene_fog(engine::Scene& scene, bool on);

}  // namespace game::calls
