/*
 * Every cast here runs through the same two steps: make_ray scales the direction to unit length,
 * then cast finds the current physics world, draws the optional debug line and asks for the hit.
 * The mouse forms first take their ray from a camera, and the engine form only looks up the main
 * camera before handing on to the other.
 */
#include "actors/PhysicsX.h"

#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/physics/debug_draw.h"
#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"

namespace game::Tellomark::Methods::PhysicsX {

namespace {

constexpr engine::Color kDebugRed{1.f, 0.f, 0.f, 1.f};

engine::RaycastHit cast(engine::Engine& engine, const engine::Ray& ray, int layerMask, float maxDistance,
                        bool debug) {
  engine::PhysicsWorld* world = engine::PhysicsWorld::current(engine);
  // Without a physics world the caller gets the same empty hit as for a miss.
  if (!world) return {};
  // Drawn before the query and over the full distance, so the line does not end at the hit.
  if (debug) engine::draw_debug_line(world->scene(), ray.origin, ray.point(maxDistance), kDebugRed);
  auto hit = world->raycast(ray.origin, ray.direction, maxDistance, static_cast<uint32_t>(layerMask),
                            engine::QueryTriggers::collide);
  return hit ? *hit : engine::RaycastHit{};
}

engine::Ray make_ray(engine::Vec3 origin, engine::Vec3 direction) {
  const float len = glm::length(direction);
  // Unit length keeps maxDistance independent of how long the caller's vector was; a zero
  // direction stays zero instead of being divided by 0.
  return {origin, len > 0.f ? direction / len : engine::Vec3(0.f)};
}

}  // namespace

engine::RaycastHit Raycast(engine::Engine& engine, engine::Vec3 origin, engine::Vec3 direction, int layerMask,
                           float maxDistance, bool debug) {
  return cast(engine, make_ray(origin, direction), layerMask, maxDistance, debug);
}

std::pair<engine::RaycastHit, engine::Ray> MouseHit(engine::Camera& cam, int layerMask, float maxDistance,
                                                    bool debug) {
  // These stand in when there is no input service: pixel (0, 0) of a 1280 by 720 screen.
  engine::Vec2 mouse(0.f), screen(1280.f, 720.f);
  if (auto* input = cam.engine().service<engine::Input>()) {
    mouse = input->mouse_position();
    screen = input->screen_size();
  }
  const engine::Ray ray = make_ray(cam.transform().position(), cam.screen_direction(mouse, screen));
  return {cast(cam.engine(), ray, layerMask, maxDistance, debug), ray};
}

std::pair<engine::RaycastHit, engine::Ray> MouseHit(engine::Engine& engine, int layerMask, float maxDistance,
                                                    bool debug) {
  engine::PhysicsWorld* world = engine::PhysicsWorld::current(engine);
  engine::Camera* cam = world ? engine::Camera::main(world->scene()) : nullptr;
  if (!cam) return {};
  return MouseHit(*cam, layerMask, maxDistance, debug);
}

}  // namespace game::Tellomark::Methods::PhysicsX
