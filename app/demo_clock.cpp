/*
 * Counts ticks in a timed sequence, noting each in the transcript, then saves the total to the
 * store after a short delay.
 */
#include "app/demo_clock.h"

#include "platform/core/engine.h"
#include "platform/store/store.h"

namespace app {

void DemoClock::start() {
  engine().log("demo: started");
  start_sequence(proses_tick());
}

engine::Sequence DemoClock::proses_tick() {
  for (int i = 1; i <= ticks; ++i) {
    co_await engine::wait(interval);
    counted_ = i;
    engine().transcript().emit("notice", "tick " + std::to_string(i));
  }
  // With the default settings this runs about 1.75 s after the start: three waits of 0.5 s, then
  // 0.25 s.
  invoke("invoke_simpan", 0.25f);
}

void DemoClock::invoke_simpan() {
  if (engine().has_store()) engine().store().set_int(store_key, counted_);
  engine().log("demo: stored " + std::to_string(counted_) + " ticks");
}

}  // namespace app
