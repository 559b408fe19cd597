/*
 * Maps normalized time through one of five curves, each running from 0 at t = 0 to 1 at t = 1, and
 * looks a curve up by its exact, case-sensitive name.
 */
#include "platform/anim/easing.h"

#include <algorithm>

namespace engine {

float ease(Ease curve, float t) {
  t = std::clamp(t, 0.f, 1.f);
  switch (curve) {
    case Ease::linear: return t;
    case Ease::in: return t * t;
    case Ease::out: return t * (2.f - t);
    // Slope is zero at both ends; t = 0.25 gives 0.0625 × 2.5, about 0.156.
    case Ease::in_out: return t * t * (3.f - 2.f * t);
    case Ease::step: return t < 1.f ? 0.f : 1.f;
  }
  return t;
}

std::optional<Ease> ease_from_name(std::string_view name) {
  if (name == "linear") return Ease::linear;
  if (name == "in") return Ease::in;
  if (name == "out") return Ease::out;
  if (name == "in_out") return Ease::in_out;
  if (name == "step") return Ease::step;
  return std::nullopt;
}

}  // namespace engine
