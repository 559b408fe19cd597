#include "app/program.h"

#include <cstdio>

namespace app {
int run_program(int, char**) {
  std::puts("first-day: not ready yet");
  return 0;
}
}  // namespace app
