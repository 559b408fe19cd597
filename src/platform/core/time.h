// Frame time. `delta` is scaled by `scale`; a scale of 0 stops frame time,
// timed sequences and delayed calls. `unscaled_delta` always runs.
#pragma once

#include <cstdint>

namespace engine {

struct Time {
  float delta = 0.f;
  float unscaled_delta = 0.f;
  double time = 0.0;           // scaled seconds since the scene loaded
  double unscaled_time = 0.0;  // seconds since the program started
  float scale = 1.f;
  uint64_t frame = 0;
  int target_frame_rate = 60;  // windowed loop only; headless runs at a fixed 60
};

}  // namespace engine
