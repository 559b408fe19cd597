// Entry points of the navigation module: the NavAgent class for scene files,
// and the per-scene NavSystem.
#pragma once

namespace engine {
class ComponentRegistry;
class Engine;

void register_nav_components(ComponentRegistry& registry);
// Puts a NavSystem into every new scene before its objects are made.
void install_nav(Engine& engine);
}  // namespace engine
