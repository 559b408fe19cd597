// Feeds arbitrary bytes to the input-script parser: a script or a ScriptError.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/input/script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    engine::parse_script(std::string(reinterpret_cast<const char*>(data), size), "fuzz.txt");
  } catch (const engine::ScriptError&) {
  }
  return 0;
}
