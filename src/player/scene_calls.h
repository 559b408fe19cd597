// The small engine operations the player's components share, each safe to call
// with a missing reference: a fixture scene or a headless run may leave any of
// them out.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/forward.h"
#include "shared/scene_calls.h"

namespace game::player {

using calls::set_active;
using calls::set_aksi;
using calls::set_box_trigger;
using calls::set_enabled;
using calls::set_scene_fog;
using calls::set_tag;

// Saved progress; reads 0 when the program opened no store.
int stored_int(engine::Engine& engine, std::string_view key);
void store_int(engine::Engine& engine, std::string_view key, int value);

}  // namespace game::player
