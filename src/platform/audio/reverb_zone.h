// A room's acoustics: a box (center and size in the object's own space) that
// gives the listener inside it a reverb preset, fading in over
// `fade_distance` metres outside its faces. Where zones overlap the smaller
// one wins (a duct inside a hall sounds like the duct).
#pragma once

#include <string>

#include "platform/audio/reverb.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/type_registry.h"

namespace engine {

// A preset name checked against the table when the scene loads.
struct ReverbPresetName {
  std::string name = "generic";
};

template <>
struct FieldValue<ReverbPresetName> {
  static ReverbPresetName read(const nlohmann::json& j, FieldContext& c) {
    ReverbPresetName p{FieldValue<std::string>::read(j, c)};
    if (!reverb_preset(p.name)) {
      std::string known;
      for (const std::string& n : reverb_preset_names()) known += (known.empty() ? "" : ", ") + n;
      throw FieldError("unknown reverb preset '" + p.name + "' (" + known + ")");
    }
    return p;
  }
};

// Written as a text in scene files.
template <>
struct FieldKindName<ReverbPresetName> {
  static constexpr const char* value = "text";
};

class ReverbZone : public Component {
 public:
  ReverbPresetName preset;
  Vec3 center{0.f};
  Vec3 size{10.f};
  float fade_distance = 2.f;

  const ReverbParams& params() const;
  // 1 inside the box, falling to 0 at fade_distance outside it.
  float weight_at(Vec3 world) const;
  // The box's volume in world units, which decides who wins an overlap.
  float volume() const;

  template <class Table>
  static void describe(Table& t) {
    t.field("preset", &ReverbZone::preset);
    t.field("center", &ReverbZone::center);
    t.field("size", &ReverbZone::size);
    t.field("fade_distance", &ReverbZone::fade_distance);
  }
};

}  // namespace engine
