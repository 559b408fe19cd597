/*
 * Looks up named reverb presets and blends two parameter sets. The names map to OpenAL Soft's
 * preset macros in one table that is built on first use and then stays unchanged, so a pointer
 * found in it remains valid while the program runs. The blend works on a copy and leaves both
 * inputs untouched.
 */
#include "platform/audio/reverb.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

const std::vector<std::pair<std::string, ReverbParams>>& presets() {
  static const std::vector<std::pair<std::string, ReverbParams>> table = {
      {"generic", EFX_REVERB_PRESET_GENERIC},
      {"room", EFX_REVERB_PRESET_ROOM},
      {"stone_room", EFX_REVERB_PRESET_STONEROOM},
      {"metal_room", EFX_REVERB_PRESET_FACTORY_SMALLROOM},
      {"cold_room", EFX_REVERB_PRESET_ICEPALACE_MEDIUMROOM},
      {"corridor", EFX_REVERB_PRESET_FACTORY_SHORTPASSAGE},
      {"duct", EFX_REVERB_PRESET_PIPE_SMALL},
      {"hall", EFX_REVERB_PRESET_FACTORY_HALL},
      {"large_hall", EFX_REVERB_PRESET_HANGAR},
      {"warehouse", EFX_REVERB_PRESET_FACTORY_LARGEROOM},
      {"outside", EFX_REVERB_PRESET_OUTDOORS_BACKYARD},
  };
  return table;
}

// Gives a at t = 0 and moves in a straight line toward b: lerp(1, 3, 0.25) is 1.5.
float lerp(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace

const ReverbParams* reverb_preset(const std::string& name) {
  // Binding by reference matters here: the returned pointer must address the table's own entry,
  // not a copy made for the loop.
  for (const auto& [n, p] : presets())
    if (n == name) return &p;
  return nullptr;
}

std::vector<std::string> reverb_preset_names() {
  std::vector<std::string> out;
  for (const auto& entry : presets()) out.push_back(entry.first);
  return out;
}

ReverbParams mix(const ReverbParams& a, const ReverbParams& b, float t) {
  // A t outside 0..1 would run past one of the inputs, perhaps to a negative gain or delay, so it
  // is pinned first.
  t = std::clamp(t, 0.f, 1.f);
  ReverbParams r = a;
  r.flDensity = lerp(a.flDensity, b.flDensity, t);
  r.flDiffusion = lerp(a.flDiffusion, b.flDiffusion, t);
  r.flGain = lerp(a.flGain, b.flGain, t);
  r.flGainHF = lerp(a.flGainHF, b.flGainHF, t);
  r.flGainLF = lerp(a.flGainLF, b.flGainLF, t);
  r.flDecayTime = lerp(a.flDecayTime, b.flDecayTime, t);
  r.flDecayHFRatio = lerp(a.flDecayHFRatio, b.flDecayHFRatio, t);
  r.flDecayLFRatio = lerp(a.flDecayLFRatio, b.flDecayLFRatio, t);
  r.flReflectionsGain = lerp(a.flReflectionsGain, b.flReflectionsGain, t);
  r.flReflectionsDelay = lerp(a.flReflectionsDelay, b.flReflectionsDelay, t);
  r.flLateReverbGain = lerp(a.flLateReverbGain, b.flLateReverbGain, t);
  r.flLateReverbDelay = lerp(a.flLateReverbDelay, b.flLateReverbDelay, t);
  for (int i = 0; i < 3; ++i) {
    r.flReflectionsPan[i] = lerp(a.flReflectionsPan[i], b.flReflectionsPan[i], t);
    r.flLateReverbPan[i] = lerp(a.flLateReverbPan[i], b.flLateReverbPan[i], t);
  }
  r.flEchoTime = lerp(a.flEchoTime, b.flEchoTime, t);
  r.flEchoDepth = lerp(a.flEchoDepth, b.flEchoDepth, t);
  r.flModulationTime = lerp(a.flModulationTime, b.flModulationTime, t);
  r.flModulationDepth = lerp(a.flModulationDepth, b.flModulationDepth, t);
  r.flAirAbsorptionGainHF = lerp(a.flAirAbsorptionGainHF, b.flAirAbsorptionGainHF, t);
  r.flHFReference = lerp(a.flHFReference, b.flHFReference, t);
  r.flLFReference = lerp(a.flLFReference, b.flLFReference, t);
  r.flRoomRolloffFactor = lerp(a.flRoomRolloffFactor, b.flRoomRolloffFactor, t);
  // This is a whole-number flag with no in-between value, so it switches over at the middle: t =
  // 0.49 keeps a's, t = 0.5 takes b's.
  r.iDecayHFLimit = t < 0.5f ? a.iDecayHFLimit : b.iDecayHFLimit;
  return r;
}

}  // namespace engine
