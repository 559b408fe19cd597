// Small components used by the core tests: they record what the engine does to them.
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/core/type_registry.h"

namespace test {

// Every hook call, in order, shared by all recorders of a test.
inline std::vector<std::string>& calls() {
  static std::vector<std::string> log;
  return log;
}

class Recorder : public engine::Component {
 public:
  std::string label = "r";
  int number = 0;
  float speed = 0;
  bool flag = false;
  engine::GameObject* other = nullptr;
  Recorder* peer = nullptr;
  std::vector<engine::GameObject*> list;

  void awake() override { calls().push_back(label + ".awake"); }
  void start() override { calls().push_back(label + ".start"); }
  void update() override { calls().push_back(label + ".update"); }
  void on_enable() override { calls().push_back(label + ".enable"); }
  void on_disable() override { calls().push_back(label + ".disable"); }
  void on_destroy() override { calls().push_back(label + ".destroy"); }
  void invoke_ping() { calls().push_back(label + ".ping"); }
  void pilih(int n) { calls().push_back(label + ".pilih " + std::to_string(n)); }

  template <class Table>
  static void describe(Table& t) {
    t.field("label", &Recorder::label);
    t.field("number", &Recorder::number);
    t.field("speed", &Recorder::speed);
    t.field("flag", &Recorder::flag);
    t.field("other", &Recorder::other);
    t.field("peer", &Recorder::peer);
    t.field("list", &Recorder::list);
    t.method("invoke_ping", &Recorder::invoke_ping);
    t.method("pilih", &Recorder::pilih);
  }
};

inline void register_test_components() {
  auto& r = engine::component_registry();
  if (!r.find("Recorder")) r.add<Recorder>("Recorder");
}

// Only the hook calls of one kind ("update", "awake", ...), in order.
inline std::vector<std::string> calls_of(const std::string& kind) {
  std::vector<std::string> out;
  for (const auto& c : calls())
    if (c.size() > kind.size() && c.substr(c.size() - kind.size()) == kind) out.push_back(c);
  return out;
}

}  // namespace test
