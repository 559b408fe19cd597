#include "platform/core/number_text.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace engine {

std::string shortest_float_text(float value) {
#if defined(__cpp_lib_to_chars) || !defined(_LIBCPP_VERSION)
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
#else
  // The web build's libc++ cannot write floats with to_chars: the fewest
  // significant digits that read back as the same float. (For exponents
  // beyond ±5 printf's %g may choose the other notation than to_chars.)
  char buffer[32];
  for (int digits = 1; digits <= 9; ++digits) {
    std::snprintf(buffer, sizeof buffer, "%.*g", digits, static_cast<double>(value));
    if (std::strtof(buffer, nullptr) == value) break;
  }
  return buffer;
#endif
}

}  // namespace engine
