// An engine set up the way the headless program sets itself up, on an
// in-memory store, for tests that load the shipped scenes.
#pragma once

#include <memory>
#include <string>

#include "app/modules.h"
#include "app/options.h"
#include "platform/core/engine.h"
#include "platform/core/type_registry.h"
#include "platform/nav/register.h"
#include "platform/physics/register.h"
#include "platform/store/store.h"

namespace test {

inline const std::string kAssets = std::string(FD_SOURCE_DIR) + "/assets";

struct HeadlessGame {
  engine::Engine engine;
  std::unique_ptr<engine::Store> store = engine::Store::open_memory();

  HeadlessGame() {
    app::register_all_components();
    engine::register_physics_components(engine::component_registry());
    engine::register_nav_components(engine::component_registry());
    engine.assets().set_root(kAssets);
    engine.set_scene_folder(kAssets + "/scenes");
    engine.set_store(store.get());
    app::Options options;
    options.headless = true;
    app::install_services(engine, options, false);
  }

  void run(double seconds) {
    for (double t = 0; t < seconds; t += 1.0 / 60) engine.step(1.f / 60.f);
  }
};

}  // namespace test
