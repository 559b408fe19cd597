// The browser owns the frame loop: the game runs as a callback of
// requestAnimationFrame instead of a loop in main (which returns at once).
#pragma once

#include <functional>

namespace engine::web {

struct MainLoopOptions {
  // 0: one frame per browser frame (a player's game, paced by the display).
  // More: frames are run back to back for this many milliseconds of each
  // browser frame (the playtest bot's fixed steps, much faster than real time).
  double busy_ms = 0;
};

// Calls `frame` from the browser's frame callback until it returns false, then
// `done` once. Returns only to unwind main: state the frames use must live on
// the heap, never on main's stack.
void run_main_loop(std::function<bool()> frame, std::function<void()> done, MainLoopOptions options = {});

}  // namespace engine::web
