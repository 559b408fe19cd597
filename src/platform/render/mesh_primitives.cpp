/*
 * Generates the built-in shapes by name. Each shape function fills a Builder with vertices and
 * triangles, through flat faces, surfaces of revolution, caps or a grid, and finish() moves the
 * arrays into a new Mesh. Triangle winding is settled in one place, Builder::triangle(), from an
 * outward direction, so the shape code need not care about corner order.
 */
#include "platform/render/mesh_primitives.h"

#include <cmath>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;

// Collects one mesh. The arrays v, n and uv grow together through vertex(), so one index serves
// all three.
struct Builder {
  std::vector<Vec3> v, n;
  std::vector<Vec2> uv;
  std::vector<uint32_t> tri;

  uint32_t vertex(Vec3 p, Vec3 normal, Vec2 t) {
    v.push_back(p);
    n.push_back(normal);
    uv.push_back(t);
    return static_cast<uint32_t>(v.size() - 1);
  }
  // Adds a triangle and flips it if needed so it faces along `outward`.
  void triangle(uint32_t a, uint32_t b, uint32_t c, Vec3 outward) {
    // After this the corners run counter-clockwise seen from the `outward` side. The vertices must
    // already have been added, since their positions are read here.
    if (glm::dot(glm::cross(v[b] - v[a], v[c] - v[a]), outward) < 0.f) std::swap(b, c);
    tri.insert(tri.end(), {a, b, c});
  }
  // A quad centred at `c` spanning `u` and `w` (half extents), facing `normal`.
  void face(Vec3 c, Vec3 u, Vec3 w, Vec3 normal) {
    // Four new vertices per face, not shared with neighbouring faces, keep the edges hard and give
    // each face the full 0 to 1 texture range.
    const uint32_t i0 = vertex(c - u - w, normal, {0, 0});
    const uint32_t i1 = vertex(c + u - w, normal, {1, 0});
    const uint32_t i2 = vertex(c + u + w, normal, {1, 1});
    const uint32_t i3 = vertex(c - u + w, normal, {0, 1});
    triangle(i0, i1, i2, normal);
    triangle(i0, i2, i3, normal);
  }
  // Moves the arrays out and leaves the builder empty, so it can be called only once, after the
  // last triangle.
  std::unique_ptr<Mesh> finish() {
    auto m = std::make_unique<Mesh>();
    m->set_vertices(std::move(v));
    m->set_normals(std::move(n));
    m->set_uvs(std::move(uv));
    m->set_triangles(std::move(tri));
    return m;
  }
};

// A unit cube about the origin: 6 faces of 4 vertices, 24 in total.
std::unique_ptr<Mesh> box() {
  Builder b;
  const float h = 0.5f;
  b.face({h, 0, 0}, {0, 0, h}, {0, h, 0}, {1, 0, 0});
  b.face({-h, 0, 0}, {0, 0, -h}, {0, h, 0}, {-1, 0, 0});
  b.face({0, h, 0}, {h, 0, 0}, {0, 0, h}, {0, 1, 0});
  b.face({0, -h, 0}, {h, 0, 0}, {0, 0, -h}, {0, -1, 0});
  b.face({0, 0, h}, {-h, 0, 0}, {0, h, 0}, {0, 0, 1});
  b.face({0, 0, -h}, {h, 0, 0}, {0, h, 0}, {0, 0, -1});
  return b.finish();
}

// A surface of revolution about y: `ring(i)` gives radius and height of ring i
// (0..rings), plus its normal's (radial, vertical) parts.
template <class Ring>
void revolve(Builder& b, int rings, int segments, Ring ring) {
  // Indices count from here, so a surface can be added to a builder that already holds vertices.
  const uint32_t first = static_cast<uint32_t>(b.v.size());
  for (int i = 0; i <= rings; ++i) {
    const auto [r, y, nr, ny] = ring(i);
    // One vertex more than there are segments: the last repeats the first one's position but has u
    // = 1 instead of 0, so the texture does not run backwards across the seam.
    for (int s = 0; s <= segments; ++s) {
      const float a = 2.f * kPi * static_cast<float>(s) / segments;
      const Vec3 dir{std::sin(a), 0.f, std::cos(a)};
      b.vertex(dir * r + Vec3(0, y, 0), glm::normalize(dir * nr + Vec3(0, ny, 0)),
               {static_cast<float>(s) / segments, static_cast<float>(i) / rings});
    }
  }
  const uint32_t row = static_cast<uint32_t>(segments + 1);
  for (int i = 0; i < rings; ++i)
    for (int s = 0; s < segments; ++s) {
      // `a` is on ring i and `c` directly above it in the next ring. With 24 segments a row is 25
      // vertices, so ring 1 starts at first + 25.
      const uint32_t a = first + i * row + s, c = a + row;
      // The sum of the four corner normals is direction enough to choose the winding; its length
      // does not matter.
      const Vec3 out = b.n[a] + b.n[a + 1] + b.n[c] + b.n[c + 1];
      // A ring of no width (a pole) would only make slivers.
      if (glm::length(b.v[a] - b.v[a + 1]) > 1e-5f) b.triangle(a, a + 1, c + 1, out);
      // The two halves are tested separately: at the bottom pole only this one is kept, at the top
      // pole only the one before.
      if (glm::length(b.v[c] - b.v[c + 1]) > 1e-5f) b.triangle(a, c + 1, c, out);
    }
}

// A flat disc as a fan about a centre vertex. It has its own rim vertices, so the edge to the side
// wall stays sharp, and the rim's repeated last vertex closes the fan without wrapping the index.
void cap(Builder& b, float y, float r, int segments, Vec3 normal) {
  const uint32_t centre = b.vertex({0, y, 0}, normal, {0.5f, 0.5f});
  for (int s = 0; s <= segments; ++s) {
    const float a = 2.f * kPi * static_cast<float>(s) / segments;
    b.vertex({std::sin(a) * r, y, std::cos(a) * r}, normal, {0.5f + 0.5f * std::sin(a), 0.5f + 0.5f * std::cos(a)});
  }
  for (int s = 0; s < segments; ++s) b.triangle(centre, centre + 1 + s, centre + 2 + s, normal);
}

// Radius 0.5; t runs from -90 to 90 degrees, so ring 0 is the bottom pole and ring 12 the top one.
std::unique_ptr<Mesh> sphere() {
  Builder b;
  const int rings = 12;
  revolve(b, rings, 24, [&](int i) {
    const float t = kPi * static_cast<float>(i) / rings - kPi / 2.f;
    return std::tuple{0.5f * std::cos(t), 0.5f * std::sin(t), std::cos(t), std::sin(t)};
  });
  return b.finish();
}

// Radius 0.5 and height 2, from y = -1 to 1: two half spheres centred at y = -0.5 and 0.5.
std::unique_ptr<Mesh> capsule() {
  Builder b;
  const int half = 6;  // rings per hemisphere
  revolve(b, 2 * half + 1, 24, [&](int i) {
    // Rings 0..half: lower cap; half+1..2*half+1: upper cap.
    const bool upper = i > half;
    // The equator is used twice: rings 6 and 7 both get k = 6, so t = 0 and radius 0.5, but at y =
    // -0.5 and 0.5. The strip between them is the straight wall.
    const int k = upper ? i - 1 : i;
    const float t = kPi * static_cast<float>(k) / (2 * half) - kPi / 2.f;
    const float y = 0.5f * std::sin(t) + (upper ? 0.5f : -0.5f);
    return std::tuple{0.5f * std::cos(t), y, std::cos(t), std::sin(t)};
  });
  return b.finish();
}

// Radius 0.5 and height 2: one strip for the side, whose normals have no vertical part, and two
// caps.
std::unique_ptr<Mesh> cylinder() {
  Builder b;
  revolve(b, 1, 24, [](int i) { return std::tuple{0.5f, i == 0 ? -1.f : 1.f, 1.f, 0.f}; });
  cap(b, 1.f, 0.5f, 24, {0, 1, 0});
  cap(b, -1.f, 0.5f, 24, {0, -1, 0});
  return b.finish();
}

// A 10 by 10 square facing up, made of 1 by 1 cells: 121 vertices and 200 triangles, with the
// texture spread once over the whole.
std::unique_ptr<Mesh> plane() {
  Builder b;
  const int cells = 10;
  for (int z = 0; z <= cells; ++z)
    for (int x = 0; x <= cells; ++x)
      b.vertex({x - 5.f, 0.f, z - 5.f}, {0, 1, 0}, {x / 10.f, z / 10.f});
  for (int z = 0; z < cells; ++z)
    for (int x = 0; x < cells; ++x) {
      // For x = 2, z = 1 this gives a = 13 and c = 24, the vertex one row further along z.
      const uint32_t a = z * (cells + 1) + x, c = a + cells + 1;
      b.triangle(a, a + 1, c + 1, {0, 1, 0});
      b.triangle(a, c + 1, c, {0, 1, 0});
    }
  return b.finish();
}

std::unique_ptr<Mesh> quad() {
  Builder b;
  b.face({0, 0, 0}, {-0.5f, 0, 0}, {0, 0.5f, 0}, {0, 0, -1});
  // Face on the -z side: uv u grows towards +x.
  for (auto& t : b.uv) t.x = 1.f - t.x;
  return b.finish();
}

// `count` boxes side by side along x inside the unit box, each its own
// sub-mesh, so a renderer can give each one a material slot (a row of lamps).
std::unique_ptr<Mesh> box_row(int count) {
  Builder b;
  std::vector<SubMesh> runs;
  // `count` must be at least 1; make_primitive_mesh() passes 2 to 8.
  const float width = 1.f / static_cast<float>(count);
  const float h = 0.5f, gap = width * 0.1f;
  for (int i = 0; i < count; ++i) {
    const uint32_t first = static_cast<uint32_t>(b.tri.size());
    const float cx = -h + width * (static_cast<float>(i) + 0.5f);
    // Half the gap comes off each box's width. For count 2, width is 0.5, gap 0.05 and hx 0.225,
    // so the boxes span -0.475 to -0.025 and 0.025 to 0.475.
    const float hx = width * 0.5f - gap * 0.5f;
    b.face({cx + hx, 0, 0}, {0, 0, h}, {0, h, 0}, {1, 0, 0});
    b.face({cx - hx, 0, 0}, {0, 0, -h}, {0, h, 0}, {-1, 0, 0});
    b.face({cx, h, 0}, {hx, 0, 0}, {0, 0, h}, {0, 1, 0});
    b.face({cx, -h, 0}, {hx, 0, 0}, {0, 0, -h}, {0, -1, 0});
    b.face({cx, 0, h}, {-hx, 0, 0}, {0, h, 0}, {0, 0, 1});
    b.face({cx, 0, -h}, {hx, 0, 0}, {0, h, 0}, {0, 0, -1});
    // Six faces of two triangles make 36 indices, so the runs are {0, 36}, {36, 36} and so on.
    runs.push_back({first, static_cast<uint32_t>(b.tri.size()) - first});
  }
  auto m = b.finish();
  m->set_submeshes(std::move(runs));
  return m;
}

}  // namespace

// Lists the plain shapes only; the box_row_ names are accepted by make_primitive_mesh() but do not
// appear here. A shape added to one must be added to the other.
const std::vector<std::string>& primitive_mesh_names() {
  static const std::vector<std::string> names{"box", "sphere", "capsule", "cylinder", "plane", "quad"};
  return names;
}

// Builds a new mesh on every call, owned by the caller, and returns null for an unknown name. For
// the box rows the length test comes first, so reading the ninth character is in range;
// "box_row_1" and "box_row_12" give null.
std::unique_ptr<Mesh> make_primitive_mesh(const std::string& name) {
  if (name == "box") return box();
  if (name == "sphere") return sphere();
  if (name == "capsule") return capsule();
  if (name == "cylinder") return cylinder();
  if (name == "plane") return plane();
  if (name == "quad") return quad();
  // "box_row_3": three boxes in a row, one material slot each (2 to 8).
  if (name.size() == 9 && name.starts_with("box_row_") && name[8] >= '2' && name[8] <= '8')
    return box_row(name[8] - '0');
  return nullptr;
}

}  // namespace engine
