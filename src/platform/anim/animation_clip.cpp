/*
 * Samples a clip's channels at a time and blends the results into the transforms of the objects
 * they name. find_nodes() turns the channel paths into objects, and apply() then pairs the two
 * lists by index. A caller that plays a clip repeatedly can keep the found list and skip the
 * search, as long as those objects live.
 */
#include "platform/anim/animation_clip.h"

#include <algorithm>

#include "platform/core/object.h"

namespace engine {

// Keys hold x, y, z, w, but the constructor takes w first.
Quat as_quat(const Vec4& v) { return glm::normalize(Quat(v.w, v.x, v.y, v.z)); }

Vec4 ClipChannel::sample(float t) const {
  if (times.empty()) return Vec4(0.f);
  if (t <= times.front()) return values.front();
  if (t >= times.back()) return values.back();
  // Finds the first key later than t. With keys at 0, 1 and 2 and t = 1 that is index 2, so a is
  // the key at 1 and u is 0. The returns above keep i between 1 and the last index; the times must
  // be sorted.
  const size_t i = static_cast<size_t>(std::upper_bound(times.begin(), times.end(), t) - times.begin());
  const Vec4& a = values[i - 1];
  if (interpolation == ClipInterpolation::step) return a;
  const Vec4& b = values[i];
  const float span = times[i] - times[i - 1];
  const float u = span > 0.f ? (t - times[i - 1]) / span : 1.f;
  if (property != ClipProperty::rotation) return glm::mix(a, b, u);
  const Quat q = glm::slerp(as_quat(a), as_quat(b), u);  // glm takes the short way round
  return Vec4(q.x, q.y, q.z, q.w);
}

void AnimationClip::find_nodes(GameObject& root, std::vector<GameObject*>& nodes,
                               std::vector<std::string>* missing) const {
  nodes.clear();
  for (const ClipChannel& c : channels) {
    GameObject* node = c.path.empty() ? &root : root.find_child(c.path);
    if (!node && missing) missing->push_back(c.path);
    // A node that was not found is stored as null, to keep the list in step with the channels.
    nodes.push_back(node);
  }
}

// Searches the hierarchy on each call, and reports a missing path once per channel that uses it.
void AnimationClip::apply(GameObject& root, float t, float weight, std::vector<std::string>* missing) const {
  std::vector<GameObject*> nodes;
  find_nodes(root, nodes, missing);
  apply(nodes, t, weight);
}

// Blends from the pose the object has now, so the order of several clips matters. Weight 1
// replaces the pose; at 0.25 an x of 0 with a clip value of 4 becomes 1.
void AnimationClip::apply(const std::vector<GameObject*>& nodes, float t, float weight) const {
  weight = std::clamp(weight, 0.f, 1.f);
  for (size_t i = 0; i < channels.size() && i < nodes.size(); ++i) {
    if (!nodes[i]) continue;
    const ClipChannel& c = channels[i];
    Transform& tr = nodes[i]->transform();
    const Vec4 v = c.sample(t);
    switch (c.property) {
      case ClipProperty::translation: tr.set_local_position(glm::mix(tr.local_position(), Vec3(v), weight)); break;
      case ClipProperty::rotation: tr.set_local_rotation(glm::slerp(tr.local_rotation(), as_quat(v), weight)); break;
      case ClipProperty::scale: tr.set_local_scale(glm::mix(tr.local_scale(), Vec3(v), weight)); break;
    }
  }
}

}  // namespace engine
