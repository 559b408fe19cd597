/*
 * Blends the zones that reach the listener into one reverb and sends it to the sound device when
 * it differs from the last one. Each late step gathers the active zones, mixes them smallest first
 * and compares the result with the stored mix.
 */
#include "platform/audio/reverb_mixer.h"

#include <algorithm>
#include <cstring>

#include "platform/audio/audio_device.h"
#include "platform/audio/reverb_zone.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"

namespace engine {

ReverbMix mix_reverb(const std::vector<const ReverbZone*>& zones, Vec3 listener) {
  struct Share {
    const ReverbZone* zone;
    float weight, volume;
  };
  std::vector<Share> near;
  for (const ReverbZone* z : zones)
    if (const float w = z->weight_at(listener); w > 0.f) near.push_back({z, w, z->volume()});
  // Equal volumes keep the order they came in.
  std::stable_sort(near.begin(), near.end(), [](const Share& a, const Share& b) { return a.volume < b.volume; });
  ReverbMix out;
  float left = 1.f, taken = 0.f, best = 0.f;
  for (const Share& s : near) {
    // A duct at weight 0.5 takes 0.5, leaving 0.5 for a hall at weight 1; the hall is then mixed
    // in by 0.5 / 1.
    const float share = s.weight * left;
    left -= share;
    if (share <= 0.f) continue;
    // A running weighted mean: each zone pulls the mix toward itself by its share of what is taken so far.
    taken += share;
    // The first share replaces the default preset instead of blending with it.
    out.params = taken == share ? s.zone->params() : mix(out.params, s.zone->params(), share / taken);
    if (share > best) best = share, out.dominant = s.zone->preset.name;
  }
  out.wet = taken;
  return out;
}

void ReverbSystem::late_step(float) {
  AudioDevice* device = scene_.engine().service<AudioDevice>();
  if (!device) return;
  std::vector<const ReverbZone*> zones;
  for (ReverbZone* z : scene_.find_components<ReverbZone>())
    if (z->active_and_enabled()) zones.push_back(z);
  ReverbMix next = mix_reverb(zones, device->listener_position());
  // sent_ makes the first step send even a mix equal to the initial one.
  const bool same = sent_ && next.wet == current_.wet && std::memcmp(&next.params, &current_.params, sizeof next.params) == 0;
  current_ = std::move(next);
  if (same) return;
  device->set_reverb(current_.params, current_.wet);
  sent_ = true;
}

}  // namespace engine
