/*
 * Shrinks the wanted size by one factor for both sides, then centres it in the usable rectangle.
 */
#include "platform/render/window_fit.h"

#include <algorithm>
#include <cmath>

namespace engine {

WindowPlace fit_window(int wanted_width, int wanted_height, const WindowPlace& usable) {
  if (usable.width <= 0 || usable.height <= 0 || wanted_width <= 0 || wanted_height <= 0)
    return {0, 0, wanted_width, wanted_height};
  // The 1.0 stops enlarging. Wanting 2000 x 1000 in 1000 x 800 at (0, 40) gives scale 0.5, so 1000
  // x 500 at (0, 190).
  const double scale = std::min({1.0, static_cast<double>(usable.width) / wanted_width,
                                 static_cast<double>(usable.height) / wanted_height});
  WindowPlace p;
  p.width = std::max(1, static_cast<int>(std::floor(wanted_width * scale)));
  p.height = std::max(1, static_cast<int>(std::floor(wanted_height * scale)));
  p.x = usable.x + (usable.width - p.width) / 2;
  p.y = usable.y + (usable.height - p.height) / 2;
  return p;
}

}  // namespace engine
