// A light: a point light (falls off to nothing at `range`) or a directional
// light (the object's forward is the light's direction). The renderer lights
// each frame with the directional lights and the point lights nearest the camera.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {

enum class LightType : int { point = 0, directional = 1 };

class Light : public Component {
 public:
  LightType type = LightType::point;
  Color color{1.f};
  float intensity = 1.f;
  float range = 10.f;

  template <class Table>
  static void describe(Table& t) {
    t.field("light_type", &Light::type);  // "type" names the component in scene files
    t.field("color", &Light::color);
    t.field("intensity", &Light::intensity);
    t.field("range", &Light::range);
  }
};

}  // namespace engine
