#include "platform/physics/aabb_tree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace physics_test {
namespace {

using engine::Aabb;
using engine::Vec3;

std::vector<int> visited(const engine::AabbTree& tree, const engine::RaySlabs& ray, float t_max) {
  std::vector<int> out;
  tree.cast(ray, t_max, [&](int item) { out.push_back(item); });
  std::sort(out.begin(), out.end());
  return out;
}

std::mt19937 rng(7);
float u(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); }

// Random rays must visit every box they enter, and each only once.
void expect_finds_all(const engine::AabbTree& tree, const std::vector<Aabb>& boxes) {
  ASSERT_EQ(tree.size(), boxes.size());
  for (int r = 0; r < 500; ++r) {
    const Vec3 o(u(-35, 35), u(-5, 5), u(-35, 35));
    // Some rays run exactly along an axis.
    Vec3 d = r % 5 ? glm::normalize(Vec3(u(-1, 1), u(-1, 1), u(-1, 1))) : Vec3(0, 0, r % 2 ? 1.f : -1.f);
    const float t_max = u(1, 60);
    const engine::RaySlabs ray(o, d);
    const auto got = visited(tree, ray, t_max);
    EXPECT_TRUE(std::adjacent_find(got.begin(), got.end()) == got.end()) << "ray " << r << " visits a box twice";
    for (int i = 0; i < static_cast<int>(boxes.size()); ++i) {
      float t;
      if (ray.enters(boxes[i], t_max, t)) {
        EXPECT_TRUE(std::binary_search(got.begin(), got.end(), i)) << "ray " << r << " skips box " << i;
      }
    }
  }
}

std::vector<Aabb> random_level() {
  std::vector<Aabb> boxes;
  for (int i = 0; i < 300; ++i) {
    const Vec3 c(u(-30, 30), u(-3, 3), u(-30, 30));
    const Vec3 h = i == 0 ? Vec3(30, 0.5f, 30) : Vec3(u(0.1f, 2), u(0.1f, 2), u(0.1f, 2));  // one floor
    boxes.push_back({c - h, c + h});
  }
  boxes.push_back(boxes[5]);  // two boxes in the same place
  return boxes;
}

TEST(AabbTree, VisitsEveryBoxTheRayEnters) {
  const auto boxes = random_level();
  engine::AabbTree tree;
  tree.build(boxes);
  expect_finds_all(tree, boxes);
}

TEST(AabbTree, StillFindsBoxesAfterTheyMove) {
  auto boxes = random_level();
  engine::AabbTree tree;
  tree.build(boxes);
  // A nudge to everything (refitted), then a few boxes carried far off.
  for (float reach : {0.3f, 40.f}) {
    for (size_t i = 0; i < boxes.size(); i += reach > 1.f ? 37 : 1) {
      const Vec3 step(u(-reach, reach), u(-reach, reach), u(-reach, reach));
      boxes[i] = {boxes[i].min + step, boxes[i].max + step};
    }
    tree.update(boxes);
    expect_finds_all(tree, boxes);
  }
}

TEST(AabbTree, EmptyAndAllInOnePlace) {
  engine::AabbTree tree;
  tree.build({});
  EXPECT_TRUE(visited(tree, engine::RaySlabs(Vec3(0), Vec3(1, 0, 0)), 10.f).empty());
  tree.build(std::vector<Aabb>(9, Aabb{Vec3(1), Vec3(2)}));
  EXPECT_EQ(visited(tree, engine::RaySlabs(Vec3(0), glm::normalize(Vec3(1))), 10.f).size(), 9u);
  EXPECT_TRUE(visited(tree, engine::RaySlabs(Vec3(0), glm::normalize(Vec3(1))), 1.f).empty());
}

TEST(AabbTree, VisitorShortensTheRay) {
  // Boxes one after another along x: once the first is taken as a hit at
  // 1.5, the boxes beyond are never visited.
  std::vector<Aabb> boxes;
  for (int i = 0; i < 32; ++i) boxes.push_back({Vec3(1.f + 2 * i, -0.5f, -0.5f), Vec3(2.f + 2 * i, 0.5f, 0.5f)});
  engine::AabbTree tree;
  tree.build(boxes);
  float t_max = 100.f;
  std::vector<int> seen;
  tree.cast(engine::RaySlabs(Vec3(0), Vec3(1, 0, 0)), t_max, [&](int item) {
    seen.push_back(item);
    t_max = std::min(t_max, 1.5f);
  });
  EXPECT_LE(seen.size(), 2u);  // the first box and, at most, its partner in the same leaf
  EXPECT_TRUE(std::find(seen.begin(), seen.end(), 0) != seen.end());
}

}  // namespace
}  // namespace physics_test
