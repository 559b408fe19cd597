// Shared fixture of the UI tests: an engine with input and the UI installed,
// scenes built from JSON text, and a probe component whose methods buttons call.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/scene_file.h"
#include "platform/core/type_registry.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/pointer_area.h"
#include "platform/ui/register.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_system.h"

namespace uitest {

// Records the calls it receives, by name and argument.
class Probe : public engine::Component, public engine::PointerHandler {
 public:
  // In order of arrival and never cleared here, so a test compares the whole history of its probe.
  std::vector<std::string> calls;
  void ping() { calls.push_back("ping"); }
  void take_int(int v) { calls.push_back("int " + std::to_string(v)); }
  // std::to_string writes six decimals, so 1.5 is recorded as "float 1.500000".
  void take_float(float v) { calls.push_back("float " + std::to_string(v)); }
  void take_text(std::string v) { calls.push_back("text " + v); }
  void on_pointer_down(const engine::PointerEvent& e) override { record("down", e); }
  void on_drag(const engine::PointerEvent& e) override { record("drag", e); }
  void on_pointer_up(const engine::PointerEvent& e) override { record("up", e); }

  // Makes the four plain methods callable by these names. The pointer methods are not listed, as
  // they are reached through the PointerHandler interface.
  template <class Table>
  static void describe(Table& t) {
    t.method("ping", &Probe::ping);
    t.method("take_int", &Probe::take_int);
    t.method("take_float", &Probe::take_float);
    t.method("take_text", &Probe::take_text);
  }

 private:
  // Writes one event as, for example, "drag 2 @130,90 d30,-10 from100,100". Coordinates are cut
  // toward zero to whole numbers, so a change smaller than one unit may not show.
  void record(const char* what, const engine::PointerEvent& e) {
    calls.push_back(std::string(what) + " " + std::to_string(e.id) + " @" + std::to_string(int(e.position.x)) +
                    "," + std::to_string(int(e.position.y)) + " d" + std::to_string(int(e.delta.x)) + "," +
                    std::to_string(int(e.delta.y)) + " from" + std::to_string(int(e.press_position.x)) + "," +
                    std::to_string(int(e.press_position.y)));
  }
};

class UiTest : public ::testing::Test {
 protected:
  // Runs before each test on a new engine. The component types have to be registered before a
  // scene is loaded, since the scene text refers to them by name.
  void SetUp() override {
    engine::register_ui_components(engine::component_registry());
    engine::component_registry().add<Probe>("UiProbe");
    // The engine's services own the Input; this pointer only borrows it and is valid as long as e.
    input = &e.services().add(std::make_unique<engine::Input>());
    input->set_screen_size({1280.f, 720.f});
    engine::install_ui(e);
  }
  // Steps one frame before returning, so a test starts with objects awake and laid out. Call it
  // before ui, obj or probe, which all look into the current scene.
  engine::Scene& load(const std::string& json) {
    auto& s = e.load_scene_document(engine::parse_scene_text(json, "fixture.json", "fixture"));
    e.step(1 / 60.f);  // wake, start and lay out
    return s;
  }
  engine::UiSystem& ui() { return *e.scene()->system<engine::UiSystem>(); }
  // The name must exist in the scene, since the result is dereferenced at once. Objects under an
  // inactive parent are found too.
  engine::GameObject& obj(const std::string& name) { return *e.scene()->find_any(name); }
  Probe& probe(const std::string& name = "probe") { return *obj(name).get<Probe>(); }
  void frame() { e.step(1 / 60.f); }
  // A mouse click at a screen point, over two frames.
  void click(engine::Vec2 at) {
    input->move_mouse_to(at);
    input->press_mouse();
    frame();
    input->release_mouse();
    frame();
  }

  engine::Engine e;
  engine::Input* input = nullptr;
};

}  // namespace uitest
