// Small value types shared by the advertising stand-in's handles.
#pragma once

namespace engine {

// Where a banner sits on the screen.
enum class AdPosition { top, bottom, top_left, top_right, bottom_left, bottom_right };

// A banner's size in canvas units.
struct AdSize {
  float width = 320.f;
  float height = 50.f;
  static constexpr AdSize banner() { return {320.f, 50.f}; }  // the standard banner
};

}  // namespace engine
