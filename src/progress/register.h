// Registers the progress component classes (and their desktop twin names).
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {
void register_progress_components(engine::ComponentRegistry& registry);
}
