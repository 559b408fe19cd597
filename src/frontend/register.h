// Registers the frontend component classes (and their desktop twin names).
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {
void register_frontend_components(engine::ComponentRegistry& registry);
}
