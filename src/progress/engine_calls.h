// The few engine operations the player action controller needs from the
// animation, audio and physics modules, each safe to call with a missing
// reference: a fixture scene or a headless run may leave any of them out.
#pragma once

#include <string>

#include "platform/core/forward.h"
#include "shared/scene_calls.h"

namespace game::progress {

// The calls every part of the game shares (shared/scene_calls.h).
using calls::aksi;
using calls::animator_of;
using calls::play_once;
using calls::set_active;
using calls::set_aksi;
using calls::set_box_trigger;
using calls::set_enabled;
using calls::set_scene_fog;
using calls::set_tag;

// Audio sources.
void play(engine::AudioSource* source);
void pause(engine::AudioSource* source);
void play_looped(engine::AudioSource* source, engine::AudioClip* clip);  // clip, loop on, play
void stop_and_clear(engine::AudioSource* source);                         // no clip, loop off, stop
void set_volume_pitch(engine::AudioSource* source, float volume, float pitch);

// Physics.
void remove_box_collider(engine::GameObject* object);

// Render.
void remove_outline(engine::GameObject* object);
void set_outline_width(engine::GameObject* object, float width);
void shake(engine::ImpulseSource* source);

// Desktop: the cursor is held in the window and hidden (no-op without a window).
void hold_cursor(engine::Engine& engine);

}  // namespace game::progress
