#include "platform/physics/aabb_tree.h"

#include <cmath>
#include <numeric>

namespace engine {

namespace {

constexpr int kLeafSize = 2;
constexpr int kBins = 12;
// Deeper than this, cuts fall at the median, which keeps any tree shallow
// enough for the fixed stack in cast().
constexpr int kAreaCutDepth = 24;

const Aabb kEmptyBox{Vec3(INFINITY), Vec3(-INFINITY)};

// Widens `box` to take in `b` (in place: returning boxes by value stalls on
// the way back through memory, and the build does this a lot).
inline void grow(Aabb& box, const Aabb& b) {
  box.min.x = std::min(box.min.x, b.min.x);
  box.min.y = std::min(box.min.y, b.min.y);
  box.min.z = std::min(box.min.z, b.min.z);
  box.max.x = std::max(box.max.x, b.max.x);
  box.max.y = std::max(box.max.y, b.max.y);
  box.max.z = std::max(box.max.z, b.max.z);
}

inline float half_area(const Aabb& b) {
  const float x = std::max(b.max.x - b.min.x, 0.f), y = std::max(b.max.y - b.min.y, 0.f),
              z = std::max(b.max.z - b.min.z, 0.f);
  return x * y + y * z + z * x;
}

}  // namespace

RaySlabs::RaySlabs(Vec3 o, Vec3 d) : origin(o) {
  for (int i = 0; i < 3; ++i) {
    // A huge finite stand-in keeps 0 * inverse a number on the slab's edge.
    inverse[i] = std::abs(d[i]) > 1e-20f ? 1.f / d[i] : std::copysign(1e30f, d[i]);
  }
}

void AabbTree::build(const std::vector<Aabb>& boxes) {
  nodes_.clear();
  items_.resize(boxes.size());
  std::iota(items_.begin(), items_.end(), 0);
  if (boxes.empty()) return;
  nodes_.reserve(2 * boxes.size());
  nodes_.emplace_back();
  build_into(boxes, 0, 0, static_cast<int>(boxes.size()), 0);
  built_area_ = total_area();
}

void AabbTree::update(const std::vector<Aabb>& boxes) {
  if (boxes.size() != items_.size()) return build(boxes);
  // Children always come after their parent, so one backward pass suffices.
  for (size_t i = nodes_.size(); i-- > 0;) {
    Node& n = nodes_[i];
    n.box = kEmptyBox;
    if (n.count > 0) {
      for (int32_t k = n.first; k < n.first + n.count; ++k) grow(n.box, boxes[items_[k]]);
    } else {
      grow(n.box, nodes_[n.first].box);
      grow(n.box, nodes_[n.first + 1].box);
    }
  }
  // Pieces that wandered far from their neighbours make every ray pay.
  if (total_area() > 1.5f * built_area_ + 1e-6f) build(boxes);
}

// The summed area of all nodes: what a ray expects to pay, give or take.
float AabbTree::total_area() const {
  float sum = 0.f;
  for (const Node& n : nodes_) sum += half_area(n.box);
  return sum;
}

// Fills nodes_[index] for items_[begin, end). An inner node's two children
// sit side by side, so both slots are taken before either is filled.
void AabbTree::build_into(const std::vector<Aabb>& boxes, int index, int begin, int end, int depth) {
  Aabb box = kEmptyBox, centers = kEmptyBox;
  for (int i = begin; i < end; ++i) {
    const Vec3 c = boxes[items_[i]].center();
    grow(box, boxes[items_[i]]);
    grow(centers, {c, c});
  }
  nodes_[index].box = box;
  if (end - begin <= kLeafSize) {
    nodes_[index].first = begin;
    nodes_[index].count = end - begin;
    return;
  }
  const int mid =
      depth < kAreaCutDepth ? area_cut(boxes, centers, begin, end) : median_cut(boxes, centers, begin, end);
  const int left = static_cast<int>(nodes_.size());
  nodes_.resize(nodes_.size() + 2);
  nodes_[index].first = left;
  nodes_[index].count = 0;
  build_into(boxes, left, begin, mid, depth + 1);
  build_into(boxes, left + 1, mid, end, depth + 1);
}

// Splits items_[begin, end) in two and returns where the second half starts.
// Of the cuts between bins of centres, it takes the one a ray is least likely
// to pay for (the surface-area heuristic): the smallest sum of area times
// count over the two halves. Big pieces such as floors end up alone near the
// top, away from the crowd of small ones.
int AabbTree::area_cut(const std::vector<Aabb>& boxes, const Aabb& centers, int begin, int end) {
  const Vec3 spread = centers.size();
  float best_cost = INFINITY;
  int best_axis = -1, best_cut = 0;
  auto bin_of = [&](int32_t item, int axis) {
    const float at = (boxes[item].center()[axis] - centers.min[axis]) * (kBins / spread[axis]);
    return std::min(kBins - 1, static_cast<int>(at));
  };
  for (int axis = 0; axis < 3; ++axis) {
    if (!(spread[axis] > 0.f)) continue;
    Aabb bin_box[kBins];
    int bin_count[kBins] = {};
    std::fill(std::begin(bin_box), std::end(bin_box), kEmptyBox);
    for (int i = begin; i < end; ++i) {
      const int bin = bin_of(items_[i], axis);
      grow(bin_box[bin], boxes[items_[i]]);
      ++bin_count[bin];
    }
    // Cut k puts bins [0, k) on the left: sweep once from each side.
    float left_cost[kBins] = {};
    Aabb acc = kEmptyBox;
    int count = 0;
    for (int cut = 1; cut < kBins; ++cut) {
      grow(acc, bin_box[cut - 1]);
      count += bin_count[cut - 1];
      left_cost[cut] = half_area(acc) * count;
    }
    acc = kEmptyBox;
    count = 0;
    for (int cut = kBins - 1; cut >= 1; --cut) {
      grow(acc, bin_box[cut]);
      count += bin_count[cut];
      if (count == 0 || count == end - begin) continue;
      const float cost = left_cost[cut] + half_area(acc) * count;
      if (cost < best_cost) {
        best_cost = cost;
        best_axis = axis;
        best_cut = cut;
      }
    }
  }
  // Every centre in the same place: no cut separates them.
  if (best_axis < 0) return median_cut(boxes, centers, begin, end);
  auto* mid = std::partition(items_.data() + begin, items_.data() + end,
                             [&](int32_t item) { return bin_of(item, best_axis) < best_cut; });
  return static_cast<int>(mid - items_.data());
}

// Splits at the median centre along the axis where the centres spread most.
int AabbTree::median_cut(const std::vector<Aabb>& boxes, const Aabb& centers, int begin, int end) {
  const Vec3 spread = centers.size();
  const int axis = spread.x >= spread.y && spread.x >= spread.z ? 0 : (spread.y >= spread.z ? 1 : 2);
  const int mid = begin + (end - begin) / 2;
  std::nth_element(items_.begin() + begin, items_.begin() + mid, items_.begin() + end,
                   [&](int32_t a, int32_t b) { return boxes[a].center()[axis] < boxes[b].center()[axis]; });
  return mid;
}

}  // namespace engine
