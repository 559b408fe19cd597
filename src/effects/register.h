// Registers the effects component classes (and their desktop twin names).
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {
void register_effects_components(engine::ComponentRegistry& registry);
}
