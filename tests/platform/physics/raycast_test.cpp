/*
 * Places colliders through the fixture and queries the world with raycast, raycast_all and
 * overlap_sphere. The tests cover layer masks, trigger handling, the order of hits, and how
 * colliders follow changes to themselves, their objects and parents. Most rays start at the origin
 * and run along +z, so an expected distance is the z of a collider's near face. Where a collider
 * changes after it was first found, the test calls step before it queries again.
 */
#include <functional>
#include <optional>
#include <vector>

#include "physics_fixture.h"

namespace physics_test {
namespace {

using engine::QueryTriggers;

class Raycast : public PhysicsTest {};

TEST_F(Raycast, WallBeforeTargetHidesTheTarget) {
  box("target", Vec3(0, 0, 10), Vec3(1), 8);
  box("wall", Vec3(0, 0, 5), Vec3(4, 4, 0.2f), 0);
  auto hit = world->raycast(Vec3(0), Vec3(0, 0, 1), 50.f);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->object().name(), "wall");
  EXPECT_NEAR(hit->distance, 4.9f, 1e-3f);
  EXPECT_NEAR(hit->point.z, 4.9f, 1e-3f);
  EXPECT_NEAR(hit->normal.z, -1.f, 1e-3f);
}

// Both boxes lie on the ray, the wall nearer. With the mask for layer 8 the ray must pass through
// the wall on layer 3 and report the target behind it.
TEST_F(Raycast, MaskDecidesWhatCanBeHit) {
  box("target", Vec3(0, 0, 10), Vec3(1), 8);
  box("wall", Vec3(0, 0, 5), Vec3(4, 4, 0.2f), 3);
  struct Case {
    uint32_t mask;
    const char* expect;  // "" for no hit
  } cases[] = {
      {engine::kAllLayers, "wall"},
      {engine::layer_bit(8), "target"},
      {engine::layer_bit(3), "wall"},
      {engine::layer_bit(0) | engine::layer_bit(5), ""},
      {0u, ""},
  };
  for (const auto& c : cases) {
    auto hit = world->raycast(Vec3(0), Vec3(0, 0, 1), 50.f, c.mask);
    EXPECT_EQ(hit ? hit->collider->object().name() : "", c.expect) << "mask " << c.mask;
  }
}

TEST_F(Raycast, TriggersCountOnlyWhenAsked) {
  // The fog fills z from 2 to 4 and the wall from 5 to 7. The ray crosses both, while the small
  // sphere at z = 3 touches the fog alone.
  box("fog", Vec3(0, 0, 3), Vec3(2), 0, true);
  box("wall", Vec3(0, 0, 6), Vec3(2), 0);
  EXPECT_EQ(world->raycast(Vec3(0), Vec3(0, 0, 1), 20.f, engine::kAllLayers, QueryTriggers::collide)->collider->object().name(), "fog");
  EXPECT_EQ(world->raycast(Vec3(0), Vec3(0, 0, 1), 20.f, engine::kAllLayers, QueryTriggers::ignore)->collider->object().name(), "wall");
  EXPECT_EQ(world->raycast_all(Vec3(0), Vec3(0, 0, 1), 20.f, engine::kAllLayers, QueryTriggers::collide).size(), 2u);
  EXPECT_EQ(world->raycast_all(Vec3(0), Vec3(0, 0, 1), 20.f, engine::kAllLayers, QueryTriggers::ignore).size(), 1u);
  EXPECT_EQ(world->overlap_sphere(Vec3(0, 0, 3), 0.5f, engine::kAllLayers, QueryTriggers::ignore).size(), 0u);
  EXPECT_EQ(world->overlap_sphere(Vec3(0, 0, 3), 0.5f, engine::kAllLayers, QueryTriggers::collide).size(), 1u);
}

TEST_F(Raycast, RaycastAllIsNearestFirstAndShortRaysStop) {
  // Created out of order on purpose, so a result in creation order would fail the check for
  // nearest first.
  box("c", Vec3(0, 0, 9), Vec3(1));
  box("a", Vec3(0, 0, 3), Vec3(1));
  box("b", Vec3(0, 0, 6), Vec3(1));
  auto hits = world->raycast_all(Vec3(0), Vec3(0, 0, 2), 20.f);
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].collider->object().name(), "a");
  EXPECT_EQ(hits[2].collider->object().name(), "c");
  // The nearest face is at z = 2.5, beyond a limit of 2. A zero direction must give no hit rather
  // than an error.
  EXPECT_FALSE(world->raycast(Vec3(0), Vec3(0, 0, 1), 2.f));
  EXPECT_FALSE(world->raycast(Vec3(0), Vec3(0), 20.f));
}

TEST_F(Raycast, CollidersLeaveTheWorldWhenOffAndFollowTheirObject) {
  auto& wall = box("wall", Vec3(0, 0, 5), Vec3(2));
  // Steps before it casts, so every call sees the changes made just before it. An empty string
  // stands for no hit.
  auto hit_name = [&] {
    step();
    auto hit = world->raycast(Vec3(0), Vec3(0, 0, 1), 20.f);
    return hit ? hit->collider->object().name() : std::string();
  };
  EXPECT_EQ(hit_name(), "wall");
  wall.set_enabled(false);
  EXPECT_EQ(hit_name(), "");
  // The collider is switched on again before its object is switched off, so that the next miss can
  // come from the object's state alone.
  wall.set_enabled(true);
  wall.object().set_active(false);
  EXPECT_EQ(hit_name(), "");
  wall.object().set_active(true);
  wall.object().transform().set_position(Vec3(10, 0, 5));
  EXPECT_EQ(hit_name(), "");
  wall.object().transform().set_position(Vec3(0, 0, 5));
  wall.object().transform().set_local_scale(Vec3(1, 1, 4));  // now 8 deep: front face at z = 1
  step();
  // The box is 2 deep, scaled by 4 and centred on z = 5, so it spans 1 to 9. The bounds checked
  // next must agree with the ray.
  EXPECT_NEAR(world->raycast(Vec3(0), Vec3(0, 0, 1), 20.f)->distance, 1.f, 1e-3f);
  EXPECT_NEAR(wall.bounds().min.z, 1.f, 1e-3f);
  wall.object().remove(wall);
  EXPECT_EQ(hit_name(), "");
}

TEST_F(Raycast, ChildCollidersFollowParentsAndCenters) {
  auto& parent = scene->create_object("parent");
  parent.transform().set_position(Vec3(0, 0, 10));
  auto& child = scene->create_object("child", &parent);
  child.transform().set_local_position(Vec3(0, 0, -2));
  auto& sphere = child.add<engine::SphereCollider>();
  sphere.radius = 0.5f;
  sphere.center = Vec3(0, 0, -1);  // world centre z = 7
  // The sphere's centre is 10 - 2 - 1 = 7, and the radius brings the near side to 6.5. This first
  // cast needs no step after creation. Moving the parent to 20 shifts the near side by 10, to
  // 16.5.
  auto hit = world->raycast(Vec3(0), Vec3(0, 0, 1), 20.f);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 6.5f, 1e-3f);
  parent.transform().set_position(Vec3(0, 0, 20));
  step();
  EXPECT_NEAR(world->raycast(Vec3(0), Vec3(0, 0, 1), 30.f)->distance, 16.5f, 1e-3f);
}

// A fixed piece is left alone while nothing about it changes; whatever
// changes after it has settled is seen after the next step.
TEST_F(Raycast, SettledFixedPieceIsFoundAnewAfterAnyChange) {
  struct Case {
    const char* what;
    std::function<void(engine::BoxCollider&, engine::GameObject& room)> change;
    float distance;  // to the box's near face along +z from the origin; < 0: no hit
  };
  // Before a change the wall sits at z = 5, which is 3 from its room at 2, with its near face at
  // 4. Moving the room to 5 puts the wall at 5 + 3 = 8 and the face at 7. Dropping the parent with
  // false keeps the local 3 as the world place, so the face comes to 2. A size of 6 also gives 5 -
  // 3 = 2.
  const std::vector<Case> cases = {
      {"nothing", [](auto&, auto&) {}, 4.f},
      {"its centre", [](auto& b, auto&) { b.center = Vec3(0, 0, 2); }, 6.f},
      {"its size", [](auto& b, auto&) { b.size = Vec3(2, 2, 6); }, 2.f},
      {"its parent's place", [](auto&, auto& room) { room.transform().set_position(Vec3(0, 0, 5)); }, 7.f},
      {"its parent", [](auto& b, auto&) { b.object().set_parent(nullptr, false); }, 2.f},
      // The new parent has been changed as often as the old one: the chain
      // counts the same number of changes, yet the place is another.
      {"a parent elsewhere",
       [](auto& b, auto&) {
         auto& other = b.object().scene().create_object("other room");
         other.transform().set_position(Vec3(0, 0, 5));
         b.object().set_parent(&other, false);
       },
       7.f},
      {"a trigger now", [](auto& b, auto&) { b.is_trigger = true; }, -1.f},
      {"its parent off", [](auto&, auto& room) { room.set_active(false); }, -1.f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto& room = scene->create_object(std::string("room ") + c.what);
    room.transform().set_position(Vec3(0, 0, 2));
    auto& wall = box("wall", Vec3(0, 0, 5), Vec3(2));
    // With true the wall keeps its world place, as the check for 4 below confirms. Its local z
    // becomes 3, and the expected distances build on that.
    wall.object().set_parent(&room, true);
    // Several steps let the wall settle before the change. Without them the case would test a
    // newly made collider instead of one already left alone.
    step(3);
    ASSERT_NEAR(world->raycast(Vec3(0), Vec3(0, 0, 1), 20.f, engine::kAllLayers, QueryTriggers::ignore)->distance, 4.f,
                1e-3f);
    c.change(wall, room);
    step();
    const auto hit = world->raycast(Vec3(0), Vec3(0, 0, 1), 20.f, engine::kAllLayers, QueryTriggers::ignore);
    if (c.distance < 0.f) {
      EXPECT_FALSE(hit);
    } else {
      ASSERT_TRUE(hit);
      EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
    }
    scene->destroy(room);
    // Some cases take the wall out of the room, so it is destroyed by itself as well. The step
    // follows because the next case builds its wall in the same spot.
    scene->destroy(wall.object());
    step();
  }
}

TEST_F(Raycast, MeshColliderAndOverlapSphere) {
  auto& o = scene->create_object("ramp");
  auto& mesh = o.add<engine::MeshCollider>();
  mesh.set_triangles({Vec3(-5, 0, -5), Vec3(-5, 0, 5), Vec3(5, 0, 5), Vec3(5, 0, -5)}, {0, 1, 2, 0, 2, 3});
  auto hit = world->raycast(Vec3(1, 3, 1), Vec3(0, -1, 0), 10.f);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 3.f, 1e-3f);
  // The sign is dropped, so the test accepts a normal on either side of the flat mesh.
  EXPECT_NEAR(std::abs(hit->normal.y), 1.f, 1e-3f);
  box("crate", Vec3(0, 0.5f, 3), Vec3(1), 4);
  // The sphere touches the floor at y = 0 and reaches z = 1.5, short of the crate's face at 2.5.
  // From z = 2 with radius 0.6 it reaches 2.6 and meets both. The mask for layer 4 then leaves the
  // crate.
  EXPECT_EQ(world->overlap_sphere(Vec3(0, 0.5f, 1.f), 0.5f).size(), 1u);  // the floor only
  EXPECT_EQ(world->overlap_sphere(Vec3(0, 0.5f, 2.f), 0.6f).size(), 2u);
  EXPECT_EQ(world->overlap_sphere(Vec3(0, 0.5f, 2.f), 0.6f, engine::layer_bit(4)).size(), 1u);
}

}  // namespace
}  // namespace physics_test
