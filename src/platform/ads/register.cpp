/*
 * Installs the advertising service and passes scene loads on to it.
 */
#include "platform/ads/register.h"

#include <memory>

#include "platform/ads/ad_service.h"
#include "platform/core/engine.h"

namespace engine {

void install_ads(Engine& engine) {
  // A second call stops here, which also keeps the scene callback from being added twice.
  if (engine.service<AdService>()) return;
  engine.services().add(std::make_unique<AdService>(engine));
  engine.on_scene_loaded([&engine](Scene& scene) {
    if (auto* ads = engine.service<AdService>()) ads->scene_loaded(scene);
  });
}

}  // namespace engine
