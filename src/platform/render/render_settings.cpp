/*
 * Copies a scene file's look into the scene's live settings on waking; later changes to the
 * component have no effect until awake runs again.
 */
#include "platform/render/render_settings.h"

#include "platform/core/scene.h"

namespace engine {

RenderSettings* RenderSettings::of(const Scene& scene) { return scene.system<RenderSettings>(); }

void SceneRenderSettings::awake() {
  RenderSettings* s = RenderSettings::of(scene());
  if (!s) return;
  s->fog = fog;
  s->fog_color = fog_color;
  s->fog_mode = fog_mode;
  s->fog_density = fog_density;
  s->fog_start = fog_start;
  s->fog_end = fog_end;
  s->ambient_light = ambient_light;
}

}  // namespace engine
