// Per-scene look settings the game changes at run time: scene fog (switched
// on and off by the story) and the ambient light. A scene file sets its
// starting values with a SceneRenderSettings component.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/service.h"

namespace engine {

class Scene;

enum class FogMode : int { linear = 0, exponential = 1, exponential_squared = 2 };

class RenderSettings : public Service {
 public:
  bool fog = false;
  Color fog_color{0.5f, 0.55f, 0.6f, 1.f};
  FogMode fog_mode = FogMode::exponential_squared;
  float fog_density = 0.06f;
  float fog_start = 0.f;  // linear fog
  float fog_end = 40.f;
  Color ambient_light{0.22f, 0.22f, 0.25f, 1.f};

  // The scene's settings; null in a scene made without the render systems.
  static RenderSettings* of(const Scene& scene);
};

// Copies its values into the scene's RenderSettings when it wakes.
class SceneRenderSettings : public Component {
 public:
  bool fog = false;
  Color fog_color{0.5f, 0.55f, 0.6f, 1.f};
  FogMode fog_mode = FogMode::exponential_squared;
  float fog_density = 0.06f;
  float fog_start = 0.f;
  float fog_end = 40.f;
  Color ambient_light{0.22f, 0.22f, 0.25f, 1.f};

  void awake() override;

  template <class Table>
  static void describe(Table& t) {
    t.field("fog", &SceneRenderSettings::fog);
    t.field("fog_color", &SceneRenderSettings::fog_color);
    t.field("fog_mode", &SceneRenderSettings::fog_mode);
    t.field("fog_density", &SceneRenderSettings::fog_density);
    t.field("fog_start", &SceneRenderSettings::fog_start);
    t.field("fog_end", &SceneRenderSettings::fog_end);
    t.field("ambient_light", &SceneRenderSettings::ambient_light);
  }
};

}  // namespace engine
