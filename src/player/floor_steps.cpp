/*
 * Each frame casts a ray down from the player, maps the material it meets to a clip by list
 * position, and swaps that clip onto the step source. An unknown floor, or none, leaves the last
 * clip in place.
 */
#include "player/floor_steps.h"

#include <algorithm>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/object.h"
#include "platform/core/type_registry.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"

namespace game {

namespace {
// Climbs the parent chain, so the object itself and any descendant of it count as part of it.
bool part_of(const engine::GameObject& o, const engine::GameObject& self) {
  for (const engine::GameObject* p = &o; p; p = p->parent())
    if (p == &self) return true;
  return false;
}
}  // namespace

engine::AudioClip* FloorSteps::clip_below() {
  // Starting half a metre up catches a floor level with the origin; the same 0.5 is added to the
  // length, so reach 2 gives a 2.5 m ray.
  const engine::Vec3 from = transform().position() + engine::Vec3(0.f, 0.5f, 0.f);
  auto hits = engine::PhysicsWorld::of(scene()).raycast_all(from, engine::Vec3(0.f, -1.f, 0.f), reach + 0.5f,
                                                            engine::kAllLayers, engine::QueryTriggers::ignore);
  for (const engine::RaycastHit& hit : hits) {
    engine::GameObject& floor = hit.collider->object();
    if (part_of(floor, object())) continue;  // the player's own body
    const auto* renderer = floor.get_in_children<engine::MeshRenderer>();
    engine::Material* material = renderer ? renderer->material(0) : nullptr;
    const auto it = std::find(floors.begin(), floors.end(), material);
    const size_t i = static_cast<size_t>(it - floors.begin());
    // The first hit outside the body decides, even when its material is unlisted. A clips list
    // shorter than floors yields null instead of reading past its end.
    return it != floors.end() && i < clips.size() ? clips[i] : nullptr;
  }
  return nullptr;
}

void FloorSteps::update() {
  if (!source) return;
  engine::AudioClip* clip = clip_below();
  if (!clip || clip == source->clip) return;
  // Read before the swap, so sounding steps start again with the new clip and silent ones stay
  // silent.
  const bool playing = source->is_playing();
  source->clip = clip;
  if (playing) source->play();
}

void FloorSteps::describe(engine::TypeBuilder<FloorSteps>& t) {
  t.field("source", &FloorSteps::source);
  t.field("floors", &FloorSteps::floors);
  t.field("clips", &FloorSteps::clips);
  t.field("reach", &FloorSteps::reach);
}

}  // namespace game
