/*
 * Registers NavAgent under its name for component lookup and has each newly created scene fetch
 * its NavSystem at once.
 */
#include "platform/nav/register.h"

#include "platform/core/engine.h"
#include "platform/core/type_registry.h"
#include "platform/nav/nav_agent.h"
#include "platform/nav/nav_system.h"

namespace engine {

void register_nav_components(ComponentRegistry& registry) { registry.add<NavAgent>("NavAgent"); }

void install_nav(Engine& engine) {
  engine.on_scene_created([](Scene& scene) { NavSystem::of(scene); });
}

}  // namespace engine
