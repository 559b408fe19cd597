// Steering for input scripts and the playtest bot: turns the view toward a
// point and walks the player there along the nav mesh, only by feeding the
// inputs a player has. Desktop edition: mouse motion and the key bound to
// walking forward. Touch edition: drags on the look area and on the joystick
// pad. On a controller, in either edition: its left and right sticks.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace app {

// A round region of the floor that a walk keeps out of.
struct KeepClear {
  engine::Vec3 centre{0.f};
  float radius = 0.f;
};

// A box of the floor no way may cross (over the ground: y is ignored).
struct KeepOut {
  engine::Vec2 min{0.f}, max{0.f};
  // Whether the segment from a to b crosses the box.
  bool crossed_by(engine::Vec3 a, engine::Vec3 b) const;
};

class Steering {
 public:
  explicit Steering(engine::Engine& engine) : engine_(engine) {}

  // Walk and look with the controller's sticks instead of the edition's own controls.
  void use_pad(bool on);

  // Each returns an error text when the goal cannot be set.
  // `tolerance` is the yaw error accepted, in degrees (pitch: 1.5 times it);
  // aim finely at things that shrink while one looks at them.
  std::optional<std::string> look_at(engine::Vec3 target, float tolerance = 2.f);
  std::optional<std::string> walk_to(engine::Vec3 target, float arrive_radius = 1.2f);
  // Regions every later walk_to goes round (a bait volume, say).
  void keep_clear_of(std::vector<KeepClear> regions) { keep_clear_ = std::move(regions); }
  const std::vector<KeepClear>& keep_clear() const { return keep_clear_; }
  // The point on a ring about the first region the nav path from `from` to
  // `to` enters, through which the whole way keeps out of every region, the
  // shortest such; none when the path enters none or no way round is found.
  std::optional<engine::Vec3> detour_via(engine::Vec3 from, engine::Vec3 to,
                                         const std::vector<KeepClear>& regions) const;
  // The points, ending at `to`, of the shortest way from `from` that keeps out
  // of every region, over places known to stand at (`spots`) and rings about
  // the regions; empty when there is none.
  std::vector<engine::Vec3> way_round(engine::Vec3 from, engine::Vec3 to, const std::vector<KeepClear>& regions,
                                      const std::vector<engine::Vec3>& spots) const;
  // The nav path from `from` to `to` (as NavMesh::find_path), or empty when it
  // passes a door leaf where it stands now: the mesh is built without the
  // things that move, so it leads through a shut door as if it were open.
  std::vector<engine::Vec3> open_path(engine::Vec3 from, engine::Vec3 to) const;
  // The floor each door leaf covers now, widened by the player's body.
  std::vector<KeepOut> door_leaves() const;
  // Walks the nav mesh through each point in turn.
  std::optional<std::string> walk_through(const std::vector<engine::Vec3>& points, float arrive_radius = 1.2f);
  // The nearest a path comes to a point, over the ground.
  static float closest_approach(const std::vector<engine::Vec3>& path, engine::Vec3 point);
  // In a straight line, for short ways the nav mesh does not know (an opened door).
  std::optional<std::string> walk_straight_to(engine::Vec3 target, float arrive_radius = 1.2f);
  // One frame of input toward the goal; true once it is reached. A goal that
  // makes no progress for `give_up_seconds` ends with failed() set.
  bool step();
  void stop();
  bool failed() const { return !failure_.empty(); }
  // The rest of the walk in hand, from where the player stands; empty with none.
  std::vector<engine::Vec3> path_ahead() const;
  // Where the walk in hand leads, if one is.
  std::optional<engine::Vec3> goal() const {
    return goal_ == Goal::walk ? std::optional<engine::Vec3>(target_) : std::nullopt;
  }
  const std::string& failure() const { return failure_; }
  float arrive_radius() const { return radius_; }

  // The point an input script means by an object: its visible centre.
  static engine::Vec3 aim_point(const engine::GameObject& object);

  float give_up_seconds = 20.f;

 private:
  enum class Goal { none, look, walk };
  engine::GameObject* player() const;
  engine::GameObject* view() const;
  // Yaw (right positive) and pitch (down positive) from the view to `target`, in degrees.
  std::optional<engine::Vec2> view_error(engine::Vec3 target) const;
  void turn(engine::Vec2 error_degrees);
  void turn_stick(engine::Vec2 error_degrees);
  void begin_walk(engine::Vec3 target, float arrive_radius);
  std::vector<engine::Vec3> open_path(engine::Vec3 from, engine::Vec3 to, const std::vector<KeepOut>& leaves) const;
  void walk(bool forward);
  void release();
  bool touch() const;

  engine::Engine& engine_;
  Goal goal_ = Goal::none;
  engine::Vec3 target_{0.f};
  float radius_ = 1.2f;
  float tolerance_ = 2.f;
  std::vector<engine::Vec3> corners_;
  std::vector<KeepClear> keep_clear_;
  size_t corner_ = 0;
  double started_ = 0, best_time_ = 0, replanned_ = 0;
  float best_distance_ = 1e9f;
  bool walking_ = false;
  bool looking_touch_ = false;
  bool pad_ = false;
  bool looking_pad_ = false;  // the right stick is pushed
  engine::Vec2 turn_back_{0.f};  // second half of a fine turn (desktop)
  std::string failure_;
};

}  // namespace app
