// The vision cone: a fan of rays cast after movement, drawn as a flat mesh in
// world coordinates, that keeps the monster hunting while any ray meets the
// player and ends the hunt once the player has been out of sight long enough.
#include "actors/FieldOfView.h"

#include <cstdint>
#include <vector>

#include "actors/MathfX.h"
#include "actors/PhysicsX.h"
#include "actors/sc_gerakan_monster.h"
#include "platform/core/engine.h"
#include "platform/core/type_registry.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"

namespace game {

namespace {
namespace mathfx = Tellomark::MathfX;
namespace physicsx = Tellomark::Methods::PhysicsX;

constexpr engine::Color kConeColour{1.f, 0.15f, 0.1f, 0.25f};
constexpr double kWaitTouch = 5.0;
constexpr double kWaitDesktop = 7.0;
}  // namespace

FieldOfView::FieldOfView() = default;
FieldOfView::~FieldOfView() = default;

void FieldOfView::awake() {
  own_mesh_ = std::make_unique<engine::Mesh>();
  own_mesh_->name = "FieldOfView:" + object().name();
  mesh = own_mesh_.get();
  if (meshFilter) {
    meshFilter->set_mesh(mesh);
    if (!meshFilter->material(0)) {
      own_material_ = std::make_unique<engine::Material>();
      own_material_->name = "FieldOfView:" + object().name();
      own_material_->color = kConeColour;
      own_material_->transparent = true;
      meshFilter->set_material(0, own_material_.get());
    }
  }
  melihat = false;
}

void FieldOfView::SetOrigin(engine::Vec3 origin_point) { origin = origin_point + offset; }

void FieldOfView::SetDirection(engine::Vec3 direction) {
  startAngle = mathfx::VectorToAngle3D(direction) + fieldOfView * 0.5f;
}

bool FieldOfView::CompareLayer(int layer, int mask) {
  const auto bits = static_cast<uint32_t>(mask);
  return bits == (bits | (1u << (static_cast<uint32_t>(layer) & 31u)));
}

void FieldOfView::late_update() {
  // The cone is the monster's eyes: while the monster is out of play nobody
  // aims it and there is nothing for it to report, so it casts no rays.
  if (sc_Gerakan_Monster && !sc_Gerakan_Monster->object().active_in_hierarchy()) {
    jml_yg_kena = 0;
    return;
  }
  // Mesh coordinates are world coordinates.
  transform().set_position(engine::Vec3(0.f));
  transform().set_rotation(engine::Quat(1.f, 0.f, 0.f, 0.f));
  // Without a window nobody sees the fan, and while no player is within
  // reach no ray of it can count one: then none is cast.
  if (engine().headless && !target_may_be_in_reach()) jml_yg_kena = 0;
  else cast_fan();

  if (jml_yg_kena > 0) {
    if (sc_Gerakan_Monster) sc_Gerakan_Monster->menemukan_player = true;
    sekali = false;
    melihat = true;
  } else if (melihat && !sekali) {
    start_sequence(cek_keberadaan_player_yang_ketemu());
  }
}

bool FieldOfView::target_may_be_in_reach() {
  engine::PhysicsWorld* world = engine::PhysicsWorld::current(engine());
  if (!world) return false;
  // A little over the ray's length, for rounding.
  const float reach = distance * 1.001f + 0.01f;
  return world->may_reach(origin, reach, static_cast<uint32_t>(targetMask) & static_cast<uint32_t>(layerMask));
}

void FieldOfView::cast_fan() {
  const float yaw = transform().euler_angles().y;

  const int rays = rayCount < 0 ? 0 : rayCount;
  float angle = startAngle;
  const float step = fieldOfView / static_cast<float>(rayCount);

  std::vector<engine::Vec3> vertices(static_cast<size_t>(rays) + 2);
  std::vector<engine::Vec2> uvs(vertices.size(), engine::Vec2(0.f));
  std::vector<uint32_t> triangles;
  triangles.reserve(static_cast<size_t>(rays) * 3);
  vertices[0] = origin;

  jml_yg_kena = 0;
  for (int i = 0; i <= rays; ++i) {
    const auto v = static_cast<uint32_t>(i + 1);
    const engine::Vec3 d = mathfx::AngleToVector3D(angle);
    const engine::RaycastHit hit = physicsx::Raycast(engine(), origin, d, layerMask, distance, true);
    vertices[v] = hit ? hit.point : origin + mathfx::AngleToVector3D(angle + yaw) * distance;
    if (hit && CompareLayer(hit.collider->object().layer(), targetMask)) ++jml_yg_kena;
    if (i > 0) triangles.insert(triangles.end(), {0u, v - 1, v});
    angle -= step;
  }

  if (mesh) {
    mesh->set_vertices(std::move(vertices));
    mesh->set_uvs(std::move(uvs));
    mesh->set_triangles(std::move(triangles));
  }
}

engine::Sequence FieldOfView::cek_keberadaan_player_yang_ketemu() {
  sekali = true;
  co_await engine::wait(desktop ? kWaitDesktop : kWaitTouch);
  if (jml_yg_kena != 0) co_return;
  engine().log("setoopp");
  melihat = false;
  if (sc_Gerakan_Monster) {
    sc_Gerakan_Monster->menemukan_player = false;
    sc_Gerakan_Monster->gerak(ModeMonster::berdiri, SambilBerdiri::tawa_setengah);
  }
  co_await engine::wait(1.0);
  if (sc_Gerakan_Monster) sc_Gerakan_Monster->kembali_ke_posisi_awal();
}

void FieldOfView::describe(engine::TypeBuilder<FieldOfView>& t) {
  t.field("meshFilter", &FieldOfView::meshFilter);
  t.field("origin", &FieldOfView::origin);
  t.field("startAngle", &FieldOfView::startAngle);
  t.field("rayCount", &FieldOfView::rayCount);
  t.field("fieldOfView", &FieldOfView::fieldOfView);
  t.field("distance", &FieldOfView::distance);
  t.field("offset", &FieldOfView::offset);
  t.field("targetMask", &FieldOfView::targetMask);
  t.field("layerMask", &FieldOfView::layerMask);
  t.field("sc_Gerakan_Monster", &FieldOfView::sc_Gerakan_Monster);
  t.field("jml_yg_kena", &FieldOfView::jml_yg_kena);
  t.field("sekali", &FieldOfView::sekali);
  t.field("melihat", &FieldOfView::melihat);
}

}  // namespace game
