// Which rooms a view sees: the eye's room, then every room reached through
// an open doorway in view, each step narrowed to the doorway's rectangle on
// screen. An item wholly inside one room is drawn only when that room is seen
// and the item's rectangle meets the room's; anything else (an item across a
// wall, a moving figure, an eye outside every room) is left to the view's own
// culling. Nothing is left out that a doorway could show.
#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/render/mesh.h"

namespace engine {

class Portal;
class Room;
class Scene;

// A rectangle in the view's normalised device coordinates (-1..1).
struct ScreenRect {
  Vec2 min{1.f}, max{-1.f};  // empty
  bool empty() const { return min.x > max.x || min.y > max.y; }
  static ScreenRect whole() { return {Vec2(-1.f), Vec2(1.f)}; }
};

ScreenRect intersect(const ScreenRect& a, const ScreenRect& b);
ScreenRect unite(const ScreenRect& a, const ScreenRect& b);
bool overlaps(const ScreenRect& a, const ScreenRect& b);
bool contains(const ScreenRect& outer, const ScreenRect& inner);

// The box's rectangle on screen, clipped to the screen; empty when the box is
// wholly outside the view, the whole screen when it reaches behind the eye.
ScreenRect screen_rect(const Mat4& view_proj, const Bounds& box);

class RoomVisibility {
 public:
  static constexpr int kNoRoom = -1;

  // Takes the scene's rooms and portals as they are now (rooms never move).
  void build(const Scene& scene);
  const Scene* scene() const { return scene_; }
  int rooms() const { return static_cast<int>(rooms_.size()); }

  // The room an item is culled with: the smallest room wholly holding its
  // world box, unless the box also reaches into another room (a wall between
  // a room and the one around it) or bounds a room nested in its own from
  // outside; kNoRoom then, or when no room holds it.
  int room_of(const Bounds& box) const;

  // Works out the rooms seen from the eye this frame.
  void update(const Mat4& view_proj, Vec3 eye);
  // The eye's room (kNoRoom: outside every room, everything is drawn).
  int eye_room() const { return eye_room_; }
  bool room_seen(int room) const;
  // False when the item (in `room`, with world box `box`) cannot be seen
  // this frame through the rooms and doorways; the view's culling still applies.
  bool may_see(int room, const Bounds& box) const;

 private:
  struct Door {
    const Portal* portal;
    Bounds box;
    int a, b;
  };
  void look_through(int room, const ScreenRect& rect);

  const Scene* scene_ = nullptr;
  std::vector<Bounds> rooms_;
  std::vector<Door> doors_;
  Mat4 view_proj_{1.f};
  int eye_room_ = kNoRoom;
  std::vector<ScreenRect> seen_;  // per room: what of it the eye can see
};

}  // namespace engine
