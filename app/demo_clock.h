// A tiny component for the demo scene: it proves the frame loop, timed
// sequences, delayed calls and the store work together before the game does.
#pragma once

#include "platform/core/component.h"
#include "platform/core/sequence.h"

namespace app {

class DemoClock : public engine::Component {
 public:
  int ticks = 3;               // how many ticks the sequence makes
  float interval = 0.5f;       // seconds between ticks
  std::string store_key = "demo_ticks";

  void start() override;
  engine::Sequence proses_tick();
  void invoke_simpan();

  template <class Table>
  static void describe(Table& t) {
    t.field("ticks", &DemoClock::ticks);
    t.field("interval", &DemoClock::interval);
    t.field("store_key", &DemoClock::store_key);
    t.method("invoke_simpan", &DemoClock::invoke_simpan);
    t.method("proses_tick", &DemoClock::proses_tick);
  }

 private:
  int counted_ = 0;
};

}  // namespace app
