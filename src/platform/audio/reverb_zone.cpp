/*
 * Works out how strongly a box-shaped zone reaches a point, how big it is and which preset it
 * applies, falling back to "generic" for an unknown name.
 */
#include "platform/audio/reverb_zone.h"

#include <algorithm>

#include "platform/core/object.h"

namespace engine {

const ReverbParams& ReverbZone::params() const {
  const ReverbParams* p = reverb_preset(preset.name);
  return p ? *p : *reverb_preset("generic");
}

float ReverbZone::weight_at(Vec3 world) const {
  const Transform& t = transform();
  // Distances are measured in world metres, so a scaled zone fades over the same span.
  const Vec3 local = t.inverse_transform_point(world) - center;
  const Vec3 half = glm::abs(size) * 0.5f;
  const Vec3 scale = glm::abs(t.lossy_scale());
  // Inside the box every axis clamps to 0. With size 10, scale 1 and fade 2, a local x of 6 is 1
  // outside, giving weight 0.5.
  const Vec3 outside = glm::max(glm::abs(local) - half, Vec3(0.f)) * scale;
  const float d = glm::length(outside);
  if (d <= 0.f) return 1.f;
  if (fade_distance <= 0.f) return 0.f;
  return std::max(0.f, 1.f - d / fade_distance);
}

float ReverbZone::volume() const {
  const Vec3 s = glm::abs(size * transform().lossy_scale());
  return s.x * s.y * s.z;
}

}  // namespace engine
