/*
 * Registers the physics components under the names given here and hooks scene creation, so that
 * each new scene gets its PhysicsWorld.
 */
#include "platform/physics/register.h"

#include "platform/core/engine.h"
#include "platform/core/type_registry.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace engine {

void register_physics_components(ComponentRegistry& registry) {
  registry.add<BoxCollider>("BoxCollider");
  registry.add<SphereCollider>("SphereCollider");
  registry.add<CapsuleCollider>("CapsuleCollider");
  registry.add<MeshCollider>("MeshCollider");
  registry.add<CharacterController>("CharacterController");
  registry.add<Rigidbody>("Rigidbody");
}

void install_physics(Engine& engine) {
  // Called for its side effect: of() adds the world when the scene has none.
  engine.on_scene_created([](Scene& scene) { PhysicsWorld::of(scene); });
}

}  // namespace engine
