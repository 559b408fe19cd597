// A light: a point light (falls off to nothing at `range`), a spot light (a
// point light narrowed to a cone of `spot_angle` degrees about the object's
// forward) or a directional light (the object's forward is the light's
// direction). The renderer lights each frame with the directional lights and
// the point and spot lights nearest the camera; `shadows` lets a spot light
// or one of the nearest point lights cast shadows.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {

enum class LightType : int { point = 0, directional = 1, spot = 2 };

class Light : public Component {
 public:
  LightType type = LightType::point;
  Color color{1.f};
  float intensity = 1.f;
  float range = 10.f;
  float spot_angle = 60.f;  // full cone, degrees
  bool shadows = false;

  template <class Table>
  static void describe(Table& t) {
    t.field("light_type", &Light::type);  // "type" names the component in scene files
    t.field("color", &Light::color);
    t.field("intensity", &Light::intensity);
    t.field("range", &Light::range);
    t.field("spot_angle", &Light::spot_angle);
    t.field("shadows", &Light::shadows);
  }
};

}  // namespace engine
