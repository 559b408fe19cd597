/*
 * Helpers for posing and moving characters and for writing log text; the pointer-taking ones
 * accept null, while place_at takes references, so its caller checks first.
 */
#include "actors/actor_calls.h"

#include <cstdio>

#include "platform/anim/head_aim.h"
#include "platform/core/object.h"
#include "platform/nav/nav_agent.h"

namespace game::aktor {

void set_weight(engine::HeadAim* aim, float weight) {
  if (aim) aim->weight = weight;
}

void place_at(engine::GameObject& object, const engine::GameObject& marker) {
  object.transform().set_position(marker.transform().position());
  object.transform().set_rotation(marker.transform().rotation());
}

void resync_agent(engine::NavAgent* agent) {
  if (!agent) return;
  // Path state and goal are read before the warp, so the goal can be given again afterwards
  // whatever the warp does to the path.
  const bool had_path = agent->has_path();
  const engine::Vec3 goal = agent->destination();
  const engine::Vec3 at = agent->object().transform().position();
  // Warping snaps onto the mesh; keep the exact spot the object was given
  // when there is no mesh near it.
  if (!agent->warp(at)) agent->object().transform().set_position(at);
  // An agent that was idle gets no destination and so is not sent off.
  if (had_path) agent->set_destination(goal);
}

std::string number_text(float value) {
  char buf[32];
  // %g drops trailing zeros: 2.50 becomes "2.5".
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(value));
  return buf;
}

std::string vector_text(engine::Vec3 v) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "(%.2f, %.2f, %.2f)", static_cast<double>(v.x), static_cast<double>(v.y),
                static_cast<double>(v.z));
  return buf;
}

}  // namespace game::aktor
