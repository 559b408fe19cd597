/*
 * Registers the animation components by name and hooks the module into the engine, so that
 * controllers load from JSON and new scenes get an AnimationSystem.
 */
#include "platform/anim/register.h"

#include <memory>

#include "platform/anim/animation_system.h"
#include "platform/anim/animator.h"
#include "platform/anim/head_aim.h"
#include "platform/anim/rig.h"
#include "platform/core/engine.h"
#include "platform/core/type_registry.h"

namespace engine {

void register_anim_components(ComponentRegistry& r) {
  r.add<Animator>("Animator");
  r.add<HeadAim>("HeadAim");
  r.add<Rig>("Rig");
}

void install_anim(Engine& engine) {
  AssetLibrary& assets = engine.assets();
  // A loader that is already set stays in place.
  if (!assets.can_load<AnimatorController>())
    assets.set_loader<AnimatorController>([&assets](const std::string& name) {
      // The library is captured by reference, so it has to stay alive for as long as this loader
      // can run.
      return load_controller_file(assets.root() + "/animation/" + name + ".json", name, &assets);
    });
  engine.on_scene_created([](Scene& scene) { scene.systems().add(std::make_unique<AnimationSystem>(scene)); });
}

}  // namespace engine
