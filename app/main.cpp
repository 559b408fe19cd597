// first-day: the game's executable. See app/program.h for what it does.
#include "app/program.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

int main(int argc, char** argv) {
#if defined(__GLIBC__)
  // Large blocks straight from the system and back to it when freed: the
  // loader's passing buffers (files read whole, decoded pictures, the nav
  // build's grids) then do not stay in the heap on top of what the driver
  // keeps. Setting it also stops glibc raising the threshold as it goes.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
  return app::run_program(argc, argv);
}
