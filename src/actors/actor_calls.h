// Small calls the characters make on scene parts wired in the editor. Each
// part may be missing from a bare scene (tests, headless fixtures), so each
// call does nothing then.
#pragma once

#include <string>

#include "platform/core/forward.h"
#include "platform/core/math.h"
#include "shared/scene_calls.h"

namespace game::aktor {

using calls::set_active;
using calls::set_aksi;
using calls::set_enabled;

void set_weight(engine::HeadAim* aim, float weight);
// Moves an object to the marker's world position and orientation.
void place_at(engine::GameObject& object, const engine::GameObject& marker);
// After an object with a navigation agent was moved by hand: the agent picks up
// where the object now stands and keeps its destination.
void resync_agent(engine::NavAgent* agent);

// Numbers as the log shows them: "2.5", "0", "(1.00, 0.00, -3.50)".
std::string number_text(float value);
std::string vector_text(engine::Vec3 value);

}  // namespace game::aktor
