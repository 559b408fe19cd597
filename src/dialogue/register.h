// Registers the dialogue component classes (and their desktop twin names).
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {
void register_dialogue_components(engine::ComponentRegistry& registry);
}
