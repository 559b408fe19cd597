// Room acoustics as OpenAL Soft's EFX reverb describes them: the property set
// of its EAX reverb, named presets from its preset table, and the mix of two.
//
// Presets: "generic", "room", "stone_room", "metal_room", "cold_room",
// "corridor", "duct", "hall", "large_hall", "warehouse", "outside".
#pragma once

#include <AL/efx-presets.h>

#include <string>
#include <vector>

namespace engine {

using ReverbParams = EFXEAXREVERBPROPERTIES;

// Null when there is no preset of that name.
const ReverbParams* reverb_preset(const std::string& name);
std::vector<std::string> reverb_preset_names();
// Every property moved from `a` toward `b` by t (0..1).
ReverbParams mix(const ReverbParams& a, const ReverbParams& b, float t);

}  // namespace engine
