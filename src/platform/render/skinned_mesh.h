// A mesh whose vertices follow up to four bones each: per vertex the indices
// of the bones (into the skin's joint list) and their weights, summing to 1.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/mesh.h"

namespace engine {

// Joints one skin may have: the skinning shader's matrix array.
inline constexpr size_t kMaxJoints = 48;

class SkinnedMesh : public Mesh {
 public:
  std::vector<glm::u16vec4> joints;
  std::vector<Vec4> weights;
};

}  // namespace engine
