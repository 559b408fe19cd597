// Shared pieces of the animation tests: an engine with the animation module
// installed, controllers written inline, and a component that records the
// animation events it receives.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/animator.h"
#include "platform/anim/animator_controller.h"
#include "platform/anim/register.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/type_registry.h"

namespace animtest {

class EventProbe : public engine::Component {
 public:
  std::vector<std::string> heard;
  float brightness = 0.f;
  void invoke_pintu_terbuka() { heard.push_back("invoke_pintu_terbuka"); }
  void bunyi(int n) { heard.push_back("bunyi " + std::to_string(n)); }

  template <class Table>
  static void describe(Table& t) {
    t.field("brightness", &EventProbe::brightness);
    t.method("invoke_pintu_terbuka", &EventProbe::invoke_pintu_terbuka);
    t.method("bunyi", &EventProbe::bunyi);
  }
};

class AnimTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Once per process: registering a name again frees its old type entry
    // while components made earlier still point at it.
    static const bool registered = [] {
      engine::register_anim_components(engine::component_registry());
      engine::component_registry().add<EventProbe>("EventProbe");
      return true;
    }();
    (void)registered;
    engine::install_anim(e);
    scene = &e.load_empty_scene();
  }
  engine::AnimatorController& controller(const std::string& json_text) {
    auto c = engine::parse_controller(nlohmann::json::parse(json_text), "test.json");
    c->name = "c" + std::to_string(++made_);
    return e.assets().add(std::move(c));
  }
  engine::Animator& animator_on(engine::GameObject& o, const std::string& json_text) {
    auto& a = o.add<engine::Animator>();
    a.controller = &controller(json_text);
    return a;
  }
  void run(float seconds) {
    for (int i = 0, n = static_cast<int>(seconds * 100.f + 0.5f); i < n; ++i) e.step(0.01f);
  }

  engine::Engine e;
  engine::Scene* scene = nullptr;
  int made_ = 0;
};

}  // namespace animtest
