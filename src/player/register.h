// Registers the player component classes (and their desktop twin names).
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {
void register_player_components(engine::ComponentRegistry& registry);
}
