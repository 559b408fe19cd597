// Shared fixture of the front-end tests: an engine with a memory store, input,
// the UI and the advertising stand-in, and a scene folder holding empty stand-ins
// for the scenes the front end moves to, so scene switches can be watched.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>
#include <fstream>
#include <memory>
#include <string>

#include "frontend/register.h"
#include "platform/ads/register.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/core/type_registry.h"
#include "platform/input/input.h"
#include "platform/store/store.h"
#include "platform/ui/register.h"

namespace frontendtest {

class FrontendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::register_ui_components(engine::component_registry());
    game::register_frontend_components(engine::component_registry());
    store = engine::Store::open_memory();
    e.set_store(store.get());
    input = &e.services().add(std::make_unique<engine::Input>());
    engine::install_ui(e);
    engine::install_ads(e);
    folder = std::filesystem::temp_directory_path() /
             ("fd_frontend_" + std::to_string(::getpid()) + "_" +
              std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(folder);
    for (const char* name : {"main_menu", "main_menu_PC", "Scene_fps_fix", "scene_gamePC", "splash_screen",
                             "splash_screen_PC"})
      std::ofstream(folder / (std::string(name) + ".json")) << R"({"objects": []})";
    e.set_scene_folder(folder.string());
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }

  void frame() { e.step(1 / 60.f); }
  void run_for(float seconds) {
    for (int i = 0, n = static_cast<int>(seconds * 60.f + 0.5f); i < n; ++i) frame();
  }
  const std::string& scene_name() const { return e.scene()->name(); }
  // Made inactive first, so the fields are wired before the component wakes.
  engine::GameObject& inactive_object(const std::string& name) {
    auto& o = e.scene()->create_object(name);
    o.set_active(false);
    return o;
  }
  bool logged(const std::string& kind, const std::string& text) {
    for (const auto& ev : e.transcript().events())
      if (ev.kind == kind && ev.text == text) return true;
    return false;
  }

  engine::Engine e;
  std::unique_ptr<engine::Store> store;
  engine::Input* input = nullptr;
  std::filesystem::path folder;
};

}  // namespace frontendtest
