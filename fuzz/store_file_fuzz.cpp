// Opens arbitrary bytes as a store file: it must open (after moving a damaged
// file aside) or throw StoreError, never crash, and then work.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/store/store.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  namespace fs = std::filesystem;
  static const fs::path dir = fs::temp_directory_path() / ("fd_store_fuzz_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path file = dir / "progress.sqlite";
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  try {
    auto store = engine::Store::open_file(file.string());
    store->set_int("cek_point", 2);
    if (store->get_int("cek_point") != 2) __builtin_trap();
  } catch (const engine::StoreError&) {
  }
  return 0;
}
