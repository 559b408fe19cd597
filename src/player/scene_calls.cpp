#include "player/scene_calls.h"

#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/render/render_settings.h"
#include "platform/store/store.h"

namespace game::player {

void set_active(engine::GameObject* object, bool active) {
  if (object) object->set_active(active);
}

void set_tag(engine::GameObject* object, const std::string& tag) {
  if (object) object->set_tag(tag);
}

void set_aksi(engine::Animator* animator, int value) {
  if (animator) animator->set_int("aksi", value);
}

void set_box_trigger(engine::GameObject* object, bool trigger) {
  if (!object) return;
  if (auto* box = object->get<engine::BoxCollider>()) box->set_trigger(trigger);
}

void set_enabled(engine::AudioSource* source, bool on) {
  if (source) source->set_enabled(on);
}

void set_scene_fog(engine::Scene& scene, bool on) {
  if (auto* settings = engine::RenderSettings::of(scene)) settings->fog = on;
}

int stored_int(engine::Engine& engine, std::string_view key) {
  return engine.has_store() ? engine.store().get_int(key) : 0;
}

void store_int(engine::Engine& engine, std::string_view key, int value) {
  if (engine.has_store()) engine.store().set_int(key, value);
}

}  // namespace game::player
