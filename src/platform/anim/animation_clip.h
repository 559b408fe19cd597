// A skinned or rigid animation clip: keyed translation, rotation and scale
// of named nodes below the object that plays it (a model's bones), sampled
// linearly (rotations by spherical interpolation) or in steps.
//
// Clips come out of model files (see render/model.h); a clip asset is named
// "<model>/<clip>", e.g. "monster/walk". Animator states play them by that
// name (see animator_controller.h).
#pragma once

#include <string>
#include <vector>

#include "platform/core/assets.h"
#include "platform/core/math.h"

namespace engine {

class GameObject;

enum class ClipProperty { translation, rotation, scale };
enum class ClipInterpolation { linear, step };

struct ClipChannel {
  std::string path;  // child path from the playing object, e.g. "Armature/hips/spine"
  ClipProperty property = ClipProperty::translation;
  ClipInterpolation interpolation = ClipInterpolation::linear;
  std::vector<float> times;   // ascending seconds
  std::vector<Vec4> values;   // one per time: xyz, or a quaternion as (x, y, z, w)

  // The value at `t`, held at the ends.
  Vec4 sample(float t) const;
};

// One node's pose as a clip or a cross-fade leaves it.
struct NodePose {
  Vec3 translation{0.f};
  Quat rotation{1.f, 0.f, 0.f, 0.f};
  Vec3 scale{1.f};
};

class AnimationClip : public Asset {
 public:
  float duration = 0.f;  // the last key's time
  std::vector<ClipChannel> channels;

  // Writes the pose at `t` onto the nodes below `root`, mixed with their
  // current pose by `weight` (1: the clip's pose alone). Channels whose node
  // is missing are skipped; `missing` (if given) receives their paths.
  void apply(GameObject& root, float t, float weight = 1.f, std::vector<std::string>* missing = nullptr) const;
  // The same with the nodes looked up once (one per channel, null if missing).
  void find_nodes(GameObject& root, std::vector<GameObject*>& nodes, std::vector<std::string>* missing = nullptr) const;
  void apply(const std::vector<GameObject*>& nodes, float t, float weight = 1.f) const;
};

Quat as_quat(const Vec4& xyzw);

}  // namespace engine
