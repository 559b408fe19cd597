// The synthetic level the physics, navigation and character benchmarks share:
// a 60 x 60 floor with 299 crates and pillars in a loose grid.
#pragma once

#include "platform/core/scene.h"
#include "platform/physics/collider.h"

namespace bench {

inline void build_synthetic_level(engine::Scene& scene) {
  using engine::Vec3;
  auto add = [&](Vec3 pos, Vec3 size) {
    auto& o = scene.create_object("box");
    o.transform().set_position(pos);
    o.add<engine::BoxCollider>().size = size;
  };
  add(Vec3(0, -0.5f, 0), Vec3(60, 1, 60));
  for (int i = 0; i < 299; ++i) {
    const float x = -27.f + static_cast<float>(i % 17) * 3.3f, z = -27.f + static_cast<float>(i / 17) * 3.1f;
    add(Vec3(x, 1.f, z), Vec3(0.8f + static_cast<float>(i % 3) * 0.3f, 2.f, 0.8f + static_cast<float>(i % 5) * 0.2f));
  }
}

}  // namespace bench
