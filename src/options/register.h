// Registers the options screen's component classes and the ones that apply
// the player's options to a scene (key hints, text size, the touch stick).
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {
void register_options_components(engine::ComponentRegistry& registry);
}
