// Lines for looking at what the game computes (rays, cones). Each frame's list
// is drawn once when the renderer's debug view is on, then cleared.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {

struct DebugLine {
  Vec3 from{0.f}, to{0.f};
  Color color{1.f};
};

class DebugLines : public Component {
 public:
  // The first line added in a new frame starts that frame's list.
  void add(Vec3 from, Vec3 to, Color color = Color(1.f));
  const std::vector<DebugLine>& lines() const { return lines_; }
  uint64_t frame() const { return frame_; }  // the frame the list belongs to
  void clear() { lines_.clear(); }

  // The scene's list, made on first use on an object named "debug_lines".
  static DebugLines& of(Scene& scene);

 private:
  std::vector<DebugLine> lines_;
  uint64_t frame_ = 0;
};

}  // namespace engine
