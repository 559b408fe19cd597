// The desktop game in a hidden window, set up the way the windowed program
// sets itself up, on an in-memory store, for tests that look at its frames.
#pragma once

#include <memory>

#include "app/modules.h"
#include "app/options.h"
#include "platform/core/engine.h"
#include "platform/render/window.h"
#include "platform/store/store.h"
#include "progress/progress_keys.h"
#include "support/gl_driver_leaks.h"

namespace test {

struct WindowedGame {
  engine::Engine engine;
  std::unique_ptr<engine::Store> store = engine::Store::open_memory();

  WindowedGame() {
    ignore_gl_driver_leaks();
    app::register_all_components();
    engine.assets().set_root(FD_SOURCE_DIR "/assets");
    engine.set_scene_folder(FD_SOURCE_DIR "/assets/scenes");
    engine.set_store(store.get());
    game::progress::create_on_first_run(*store);
    engine.edition = engine::Edition::desktop;
    engine.headless = false;
  }

  // Opens the window and installs the services (add any service the install
  // should find first); throws without a GL context.
  void open() {
    engine::WindowOptions w;
    w.hidden = true;
    w.vsync = false;
    w.resizable = false;
    app::install_services(engine, app::Options{}, true, w);
  }
};

}  // namespace test
