/*
 * Runs the frame callback from the browser until it returns false, then cancels the loop and calls
 * done.
 */
#include "platform/web/main_loop.h"

#include <emscripten.h>

#include <memory>

namespace engine::web {

namespace {

struct Loop {
  std::function<bool()> frame;
  std::function<void()> done;
  MainLoopOptions options;
};

void tick(void* arg) {
  auto* loop = static_cast<Loop*>(arg);
  bool more = loop->frame();
  if (more && loop->options.busy_ms > 0) {
    // The deadline is checked between frames, so the last frame may run past it.
    const double until = emscripten_get_now() + loop->options.busy_ms;
    while (more && emscripten_get_now() < until) more = loop->frame();
  }
  if (more) return;
  emscripten_cancel_main_loop();
  // Takes back the Loop allocated in run_main_loop and frees it after done returns.
  std::unique_ptr<Loop> ended(loop);
  ended->done();
}

}  // namespace

void run_main_loop(std::function<bool()> frame, std::function<void()> done, MainLoopOptions options) {
  auto* loop = new Loop{std::move(frame), std::move(done), options};
  // fps 0: the browser's frame rate; simulate_infinite_loop: main does not go on.
  emscripten_set_main_loop_arg(tick, loop, 0, 1);
}

}  // namespace engine::web
