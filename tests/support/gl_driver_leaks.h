// A test that opens a real GL window calls this first. The GL driver and the
// D-Bus connection SDL opens keep allocations that LeakSanitizer cannot
// attribute once the driver is unloaded at exit. ctest runs each test in its
// own process, so only that test stops counting leaks; memory errors are still
// caught. (Test binaries named render or window skip the leak check whole.)
#pragma once

#if defined(__SANITIZE_ADDRESS__)
#define FD_TEST_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FD_TEST_LEAK_CHECK 1
#endif
#endif

#ifdef FD_TEST_LEAK_CHECK
#include <sanitizer/lsan_interface.h>
#endif

namespace test {

inline void ignore_gl_driver_leaks() {
#ifdef FD_TEST_LEAK_CHECK
  __lsan_disable();
#endif
}

}  // namespace test
