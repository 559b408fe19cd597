/*
 * After the frame's updates, each follower is placed from its leader's pose and an offset stored
 * in holds_. The offset is taken in the first frame a pair is active and reused until the pair
 * lapses.
 */
#include "actors/pose_follow.h"

#include <algorithm>

#include "platform/core/object.h"
#include "platform/core/type_registry.h"
#include "platform/physics/rigidbody.h"

namespace game {

namespace {
bool falling(engine::GameObject& leader) {
  const auto* body = leader.get<engine::Rigidbody>();
  // A leader without a Rigidbody, or with a disabled one, does not count as falling.
  return body && body->enabled() && !body->is_kinematic;
}
}  // namespace

void PoseFollow::late_update() {
  const size_t n = std::min(followers.size(), leaders.size());
  holds_.resize(n);
  for (size_t i = 0; i < n; ++i) {
    engine::GameObject* follower = followers[i];
    engine::GameObject* leader = leaders[i];
    Hold& hold = holds_[i];
    if (!follower || !leader || (only_while_falling && !falling(*leader))) {
      // Dropping the hold makes the next active frame measure a fresh offset.
      hold.held = false;
      continue;
    }
    const engine::Transform& lead = leader->transform();
    engine::Transform& follow = follower->transform();
    const engine::Quat inverse = glm::inverse(lead.rotation());
    if (!hold.held) {
      hold.held = true;
      // Unrotated leader at x = 2 and follower at x = 3 store 1; when the leader reaches 5, the
      // follower goes to 6.
      hold.position = inverse * (follow.position() - lead.position());
      hold.rotation = inverse * follow.rotation();
    }
    follow.set_position(lead.position() + lead.rotation() * hold.position);
    follow.set_rotation(lead.rotation() * hold.rotation);
  }
}

void PoseFollow::describe(engine::TypeBuilder<PoseFollow>& t) {
  t.field("followers", &PoseFollow::followers);
  t.field("leaders", &PoseFollow::leaders);
  t.field("only_while_falling", &PoseFollow::only_while_falling);
}

}  // namespace game
