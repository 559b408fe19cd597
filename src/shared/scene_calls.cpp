/*
 * Forwards small scene operations to the engine behind null checks, with no shared state or call
 * order, so the result of animator_of() can go straight into set_aksi() or aksi() even when it is
 * null.
 */
#include "shared/scene_calls.h"

#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/physics/collider.h"
#include "platform/render/render_settings.h"

namespace game::calls {

void set_active(engine::GameObject* object, bool active) {
  if (object) object->set_active(active);
}

void set_enabled(engine::Component* component, bool on) {
  if (component) component->set_enabled(on);
}

void set_tag(engine::GameObject* object, const std::string& tag) {
  if (object) object->set_tag(tag);
}

void set_aksi(engine::Animator* animator, int value) {
  if (animator) animator->set_int("aksi", value);
}

// A result of 0 can mean a missing animator as well as a parameter that is really 0.
int aksi(const engine::Animator* animator) { return animator ? animator->get_int("aksi") : 0; }

engine::Animator* animator_of(engine::GameObject* object) {
  return object ? object->get<engine::Animator>() : nullptr;
}

void play_once(engine::AudioSource* source, engine::AudioClip* clip) {
  if (source && clip) source->play_one_shot(clip);
}

void set_box_trigger(engine::GameObject* object, bool trigger) {
  if (!object) return;
  // An object without a box collider is left as it is.
  if (auto* box = object->get<engine::BoxCollider>()) box->set_trigger(trigger);
}

void set_scene_fog(engine::Scene& scene, bool on) {
  if (auto* settings = engine::RenderSettings::of(scene)) settings->fog = on;
}

}  // namespace game::calls
