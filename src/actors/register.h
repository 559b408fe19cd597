// Registers the actors component classes (and their desktop twin names).
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {
void register_actors_components(engine::ComponentRegistry& registry);
}
