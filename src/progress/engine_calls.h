// The few engine operations the player action controller needs from the
// animation, audio and physics modules, each safe to call with a missing
// reference: a fixture scene or a headless run may leave any of them out.
#pragma once

#include <string>

#include "platform/core/forward.h"

namespace game::progress {

// Animation controllers are driven through the one integer parameter "aksi".
void set_aksi(engine::Animator* animator, int value);
int aksi(const engine::Animator* animator);  // 0 without an animator
engine::Animator* animator_of(engine::GameObject* object);

// Audio sources.
void play_once(engine::AudioSource* source, engine::AudioClip* clip);
void play(engine::AudioSource* source);
void pause(engine::AudioSource* source);
void play_looped(engine::AudioSource* source, engine::AudioClip* clip);  // clip, loop on, play
void stop_and_clear(engine::AudioSource* source);                         // no clip, loop off, stop
void set_volume_pitch(engine::AudioSource* source, float volume, float pitch);

// Physics.
void set_controller_enabled(engine::CharacterController* controller, bool on);
void remove_box_collider(engine::GameObject* object);
void set_box_trigger(engine::GameObject* object, bool trigger);

// Render.
void remove_outline(engine::GameObject* object);
void set_outline_width(engine::GameObject* object, float width);
void shake(engine::ImpulseSource* source);
void set_scene_fog(engine::Scene& scene, bool on);

// Desktop: the cursor is held in the window and hidden (no-op without a window).
void hold_cursor(engine::Engine& engine);

// Active flag and tag of a possibly missing object.
void set_active(engine::GameObject* object, bool active);
void set_tag(engine::GameObject* object, const std::string& tag);

}  // namespace game::progress
