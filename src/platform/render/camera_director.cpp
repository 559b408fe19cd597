/*
 * Chooses which virtual camera leads, moves the main camera to its pose and sums the running
 * shakes. late_step does this in order: shakes first, so they age even without a main camera, then
 * the pick, then the blend. The summed shake is kept in its own fields and is not written to the
 * transform.
 */
#include "platform/render/camera_director.h"

#include <cmath>

#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/render/camera.h"
#include "platform/render/virtual_camera.h"
#include "platform/settings/player_settings.h"

namespace engine {

// Highest priority wins, and a tie goes to the one that came on later: of two at priority 10 with
// ticks 5 and 9, the second leads.
VirtualCamera* CameraDirector::pick_live() {
  ++tick_;
  std::map<VirtualCamera*, uint64_t> now;
  VirtualCamera* best = nullptr;
  for (VirtualCamera* v : scene_.find_components<VirtualCamera>()) {
    if (!v->active_and_enabled()) continue;
    auto seen = came_on_.find(v);
    now[v] = seen == came_on_.end() ? tick_ : seen->second;
    if (!best || v->priority > best->priority || (v->priority == best->priority && now[v] > now[best])) best = v;
  }
  // Replacing the map forgets cameras that went off, so one that returns counts as newly on.
  came_on_ = std::move(now);
  return best;
}

void CameraDirector::late_step(float dt) {
  step_shakes(dt);
  VirtualCamera* next = pick_live();
  Camera* cam = Camera::main(scene_);
  if (!cam) {
    // Still follows the pick, so a main camera that appears later starts no blend for a change it
    // missed.
    live_ = next;
    return;
  }
  Transform& t = cam->transform();
  if (next != live_) {
    // Blend only between two virtual cameras; the first one takes over at once.
    blend_left_ = (live_ && next) ? blend_seconds : 0.f;
    // Starting from the current pose lets a change in mid-blend carry on without a jump.
    blend_from_pos_ = t.position();
    blend_from_rot_ = t.rotation();
    live_ = next;
  }
  if (!live_) return;
  Vec3 pos = live_->eye_position();
  Quat rot = live_->eye_rotation();
  if (blend_left_ > 0.f) {
    blend_left_ = std::max(0.f, blend_left_ - dt);
    // With 0.075 of 0.3 seconds left, k is 0.75 and s is 0.5625 * 1.5 = 0.84.
    const float k = 1.f - blend_left_ / blend_seconds;
    const float s = k * k * (3.f - 2.f * k);  // ease in and out
    pos = glm::mix(blend_from_pos_, pos, s);
    rot = slerp_clamped(blend_from_rot_, rot, s);
  }
  t.set_position(pos);
  t.set_rotation(rot);
}

void CameraDirector::add_shake(float strength, float frequency, float duration) {
  if (strength == 0.f || duration <= 0.f || effects_reduced(scene_.engine())) return;
  shakes_.push_back({strength, frequency, duration, 0.f, static_cast<float>(shakes_.size()) * 1.7f});
}

void CameraDirector::step_shakes(float dt) {
  shake_position_ = Vec3(0.f);
  Vec3 angles(0.f);
  for (Shake& s : shakes_) {
    s.age += dt;
    if (s.age >= s.duration) continue;
    // Envelope falls from 1 to 0 over the duration, steeply at first.
    const float left = 1.f - s.age / s.duration;
    // Halfway through, a strength of 0.2 leaves 0.2 * 0.25 = 0.05.
    const float env = s.strength * left * left;
    const float w = 6.2831853f * s.frequency * s.age + s.phase;
    const Vec3 wobble{std::sin(w), std::sin(w * 1.31f + 1.1f), std::sin(w * 0.73f + 2.3f)};
    shake_position_ += wobble * env;
    angles += Vec3(wobble.y, wobble.z, wobble.x) * env * 20.f;  // degrees: 0.05 m goes with about 1 degree
  }
  std::erase_if(shakes_, [](const Shake& s) { return s.age >= s.duration; });
  shake_rotation_ = shakes_.empty() ? Quat(1, 0, 0, 0) : euler_degrees(angles);
  if (shakes_.empty()) shake_position_ = Vec3(0.f);
}

}  // namespace engine
