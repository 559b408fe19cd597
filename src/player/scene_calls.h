// The small engine operations the player's components share, each safe to call
// with a missing reference: a fixture scene or a headless run may leave any of
// them out.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/forward.h"

namespace game::player {

void set_active(engine::GameObject* object, bool active);
void set_tag(engine::GameObject* object, const std::string& tag);
// The one integer parameter "aksi" that drives every animation controller.
void set_aksi(engine::Animator* animator, int value);
// Switches the box collider of `object` between trigger volume and solid.
void set_box_trigger(engine::GameObject* object, bool trigger);
void set_enabled(engine::AudioSource* source, bool on);
// Scene fog through the scene's render settings (none in a bare scene).
void set_scene_fog(engine::Scene& scene, bool on);
// Saved progress; reads 0 when the program opened no store.
int stored_int(engine::Engine& engine, std::string_view key);
void store_int(engine::Engine& engine, std::string_view key, int value);

}  // namespace game::player
