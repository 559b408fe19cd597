// A bounding-volume tree over a fixed set of boxes, for ray queries.
//
// build() sorts the boxes into a binary tree (split by the surface-area
// heuristic) and update() refits it to boxes that moved. cast() visits every
// box the ray passes through, nearer subtrees first, and lets the visitor
// shorten the ray as it finds hits.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/physics/physics_types.h"

namespace engine {

// A ray prepared for many box tests.
struct RaySlabs {
  RaySlabs(Vec3 origin, Vec3 direction);
  // Where the ray enters the box, if it does so before `t_max` (0 when it starts inside).
  [[gnu::always_inline]] bool enters(const Aabb& box, float t_max, float& t_enter) const {
    const Vec3 t0 = (box.min - origin) * inverse;
    const Vec3 t1 = (box.max - origin) * inverse;
    const Vec3 lo = glm::min(t0, t1), hi = glm::max(t0, t1);
    const float t_near = std::max(std::max(lo.x, lo.y), std::max(lo.z, 0.f));
    const float t_far = std::min(std::min(hi.x, hi.y), std::min(hi.z, t_max));
    t_enter = t_near;
    return t_near <= t_far;
  }
  Vec3 origin;
  Vec3 inverse;  // 1 / direction, with a huge stand-in for zero parts
};

class AabbTree {
 public:
  void build(const std::vector<Aabb>& boxes);
  // The same boxes as the last build, in the same order, some of them moved:
  // keeps the tree's shape and only widens or narrows its nodes, unless that
  // leaves it much looser than it was when built.
  void update(const std::vector<Aabb>& boxes);
  size_t size() const { return items_.size(); }

  // Calls visit(item) for each box met within t_max, where item is the box's
  // index in the list given to build(); visit may lower t_max as it goes.
  template <class Visit>
  void cast(const RaySlabs& ray, const float& t_max, Visit&& visit) const;

 private:
  struct Node {
    Aabb box;
    int32_t first = 0;  // leaf: first slot in items_; inner: index of the left child
    int32_t count = 0;  // leaf: number of items; inner: 0 (the right child is first + 1)
  };
  void build_into(const std::vector<Aabb>& boxes, int index, int begin, int end, int depth);
  int area_cut(const std::vector<Aabb>& boxes, const Aabb& centers, int begin, int end);
  int median_cut(const std::vector<Aabb>& boxes, const Aabb& centers, int begin, int end);

  float total_area() const;

  std::vector<Node> nodes_;
  std::vector<int32_t> items_;
  float built_area_ = 0.f;  // total_area() right after the last build
};

template <class Visit>
void AabbTree::cast(const RaySlabs& ray, const float& t_max, Visit&& visit) const {
  if (nodes_.empty()) return;
  float t;
  if (!ray.enters(nodes_[0].box, t_max, t)) return;
  // Nodes still to visit and where the ray enters each; two plain arrays,
  // as a pair written in halves and read whole stalls the processor.
  int32_t stack_node[64];
  float stack_t[64];
  int depth = 0;
  auto push = [&](int32_t node, float t_enter) {
    stack_node[depth] = node;
    stack_t[depth++] = t_enter;
  };
  push(0, t);
  while (depth > 0) {
    --depth;
    if (stack_t[depth] > t_max) continue;  // a hit found since has made this one too far
    const Node& n = nodes_[stack_node[depth]];
    if (n.count > 0) {
      for (int32_t i = n.first; i < n.first + n.count; ++i) visit(items_[i]);
      continue;
    }
    float ta, tb;
    const bool a = ray.enters(nodes_[n.first].box, t_max, ta);
    const bool b = ray.enters(nodes_[n.first + 1].box, t_max, tb);
    // Push the farther child first so the nearer one is taken next.
    if (a && b) {
      if (ta <= tb) {
        push(n.first + 1, tb);
        push(n.first, ta);
      } else {
        push(n.first, ta);
        push(n.first + 1, tb);
      }
    } else if (a) {
      push(n.first, ta);
    } else if (b) {
      push(n.first + 1, tb);
    }
  }
}

}  // namespace engine
