// The fixture arm as the game loads it: written to a .glb of its own and read
// back through the model loader.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/render/model.h"
#include "support/gltf_fixture.h"

namespace test {

// Null when the file could not be written.
inline std::unique_ptr<engine::Model> load_fixture_arm() {
  const auto file = std::filesystem::temp_directory_path() / ("fd-arm-" + std::to_string(::getpid()) + ".glb");
  if (!fixture_arm().write(file.string())) return nullptr;
  auto model = engine::load_model_file(file.string(), "arm");
  std::filesystem::remove(file);
  return model;
}

}  // namespace test
