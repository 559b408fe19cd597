// The fixture arm as the game loads it: written to a .glb of its own and read
// back through the model loader, and placed in a scene as a model object.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/render/model.h"
#include "platform/render/model_instance.h"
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

// An object "arm" at `at` with the arm's meshes and bones as its children;
// null when the file could not be written.
inline engine::GameObject* place_fixture_arm(engine::Engine& e, engine::Scene& scene, engine::Vec3 at) {
  auto model = load_fixture_arm();
  if (!model) return nullptr;
  auto& holder = scene.create_object("arm");
  holder.transform().set_position(at);
  holder.add<engine::ModelInstance>().model = &e.assets().add(std::move(model));
  holder.get<engine::ModelInstance>()->build_children();
  return &holder;
}

}  // namespace test
