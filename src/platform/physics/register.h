// Entry points of the physics module: its component classes for scene files,
// and the per-scene PhysicsWorld.
#pragma once

namespace engine {
class ComponentRegistry;
class Engine;

// BoxCollider, SphereCollider, CapsuleCollider, MeshCollider,
// CharacterController, Rigidbody.
void register_physics_components(ComponentRegistry& registry);
// Puts a PhysicsWorld into every new scene before its objects are made.
void install_physics(Engine& engine);
}  // namespace engine
