/*
 * Wraps single audio, physics, render and input operations so that callers need no null checks.
 * Each call tests its pointer first, and those that work on a component also test that the object
 * has one; otherwise nothing happens.
 */
#include "progress/engine_calls.h"

#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/physics/collider.h"
#include "platform/render/impulse_source.h"
#include "platform/input/input.h"
#include "platform/render/outline.h"

namespace game::progress {

void play(engine::AudioSource* source) {
  if (source) source->play();
}

void pause(engine::AudioSource* source) {
  if (source) source->pause();
}

// Clip and loop are set before play, so playback begins with the new clip.
void play_looped(engine::AudioSource* source, engine::AudioClip* clip) {
  if (!source) return;
  source->clip = clip;
  source->loop = true;
  source->play();
}

// Also undoes the loop flag from play_looped, so the next clip on this source does not repeat by
// inheritance.
void stop_and_clear(engine::AudioSource* source) {
  if (!source) return;
  source->clip = nullptr;
  source->loop = false;
  source->stop();
}

void set_volume_pitch(engine::AudioSource* source, float volume, float pitch) {
  if (!source) return;
  source->volume = volume;
  source->pitch = pitch;
}

void remove_box_collider(engine::GameObject* object) {
  if (!object) return;
  if (auto* box = object->get<engine::BoxCollider>()) object->remove(*box);
}

// Without its outline the object can no longer be highlighted by the view ray.
void remove_outline(engine::GameObject* object) {
  if (!object) return;
  if (auto* outline = object->get<engine::Outline>()) object->remove(*outline);
}

void set_outline_width(engine::GameObject* object, float width) {
  if (!object) return;
  if (auto* outline = object->get<engine::Outline>()) outline->set_width(width);
}

void shake(engine::ImpulseSource* source) {
  if (source) source->generate_impulse();
}

// A run without an input service leaves the cursor alone.
void hold_cursor(engine::Engine& engine) {
  if (auto* in = engine.service<engine::Input>()) in->set_cursor_locked(true);
}

}  // namespace game::progress
