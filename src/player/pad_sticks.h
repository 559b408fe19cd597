// The controller's sticks as both editions' player readers use them: the left
// stick walks, the right stick turns the view at a rate. Dead zone, turning
// sensitivity and invert Y come from the player's settings.
#pragma once

#include "platform/core/math.h"

namespace engine {
class Engine;
}

namespace game {

struct PadSticks {
  engine::Vec2 walk{0.f};  // x sideways, y forward, length up to 1; zero inside the dead zone
  engine::Vec2 turn{0.f};  // degrees this frame: x to the right, y up
};

PadSticks read_pad_sticks(engine::Engine& engine);

}  // namespace game
