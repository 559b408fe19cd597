// Easing curves for animation tracks: t in [0, 1] -> eased t.
#pragma once

#include <optional>
#include <string_view>

namespace engine {

enum class Ease { linear, in, out, in_out, step };

float ease(Ease curve, float t);
// "linear", "in", "out", "in_out", "step"; nothing for any other name.
std::optional<Ease> ease_from_name(std::string_view name);

}  // namespace engine
