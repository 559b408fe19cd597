// The vision cone's fan, mesh and target counting, and the look-around that
// aims it.
#include "actors/EnemyAI.h"
#include "actors/FieldOfView.h"
#include "actors/sc_test.h"
#include "actors_fixture.h"
#include "platform/anim/head_aim.h"
#include "platform/anim/rig.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"

namespace uji_aktor {
namespace {

using engine::Vec3;

constexpr int kPlayerLayer = 8;
constexpr int kHiddenLayer = 9;

class Cone : public AktorTest {
 public:
  // A cone at the origin looking along +x, with a target box 10 units ahead.
  game::FieldOfView& cone(int rays, int target_layer = kPlayerLayer) {
    auto& o = obj("FieldOfView", Vec3(3.f, 4.f, 5.f));
    o.transform().set_euler_angles(Vec3(0.f, 40.f, 0.f));
    o.set_active(false);
    auto& c = o.add<game::FieldOfView>();
    c.meshFilter = &o.add<engine::MeshRenderer>();
    c.rayCount = rays;
    c.fieldOfView = 40.f;
    c.distance = 20.f;
    c.layerMask = 1 | (1 << kPlayerLayer);
    c.targetMask = (1 << kPlayerLayer) | (1 << kHiddenLayer);
    c.sc_Gerakan_Monster = &make_monster(false, Vec3(0.f, 0.f, -30.f));
    o.set_active(true);
    c.SetOrigin(Vec3(0.f, 1.f, 0.f));
    c.SetDirection(Vec3(1.f, 0.f, 0.f));
    auto& player = wall("player", Vec3(10.f, 1.f, 0.f), Vec3(1.f, 2.f, 1.f));
    player.set_layer(target_layer);
    return c;
  }
};

TEST_F(Cone, FanMeshFollowsTheRaysInWorldCoordinates) {
  auto& c = cone(4);
  EXPECT_FLOAT_EQ(c.startAngle, 20.f);
  frame();
  // The cone's object sits at the origin so the mesh needs no transform.
  EXPECT_EQ(c.transform().position(), Vec3(0.f));
  EXPECT_NEAR(c.transform().euler_angles().y, 0.f, 1e-4f);
  const auto& v = c.mesh->vertices();
  ASSERT_EQ(v.size(), 6u);
  EXPECT_EQ(c.mesh->uvs().size(), 6u);
  EXPECT_EQ(c.mesh->triangles(), (std::vector<uint32_t>{0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5}));
  EXPECT_EQ(v[0], Vec3(0.f, 1.f, 0.f));
  // First ray at +20 degrees misses: full length.
  EXPECT_NEAR(v[1].x, 20.f * std::cos(glm::radians(20.f)), 1e-3f);
  EXPECT_NEAR(v[1].z, 20.f * std::sin(glm::radians(20.f)), 1e-3f);
  // The middle ray ends on the target's near face.
  EXPECT_NEAR(v[3].x, 9.5f, 1e-3f);
  EXPECT_EQ(c.jml_yg_kena, 1);
  EXPECT_TRUE(c.sc_Gerakan_Monster->menemukan_player);
  EXPECT_TRUE(c.melihat);
  // Drawn with a translucent material of its own when the scene gives none.
  ASSERT_NE(c.meshFilter->material(0), nullptr);
  EXPECT_TRUE(c.meshFilter->material(0)->transparent);
  EXPECT_EQ(c.meshFilter->mesh, c.mesh);
}

TEST_F(Cone, ZeroRayCountCastsOneRayAndMakesNoTriangle) {
  auto& c = cone(0);
  c.SetDirection(Vec3(1.f, 0.f, 0.f));
  c.startAngle = 0.f;  // along +x, straight at the target
  frame();
  EXPECT_EQ(c.mesh->vertices().size(), 2u);
  EXPECT_TRUE(c.mesh->triangles().empty());
  EXPECT_EQ(c.jml_yg_kena, 1);
  EXPECT_TRUE(c.sc_Gerakan_Monster->menemukan_player);
}

TEST_F(Cone, TargetOutsideTheRayMaskIsNeverSeen) {
  auto& c = cone(8, kHiddenLayer);
  seconds(1.0);
  EXPECT_EQ(c.jml_yg_kena, 0);
  EXPECT_FALSE(c.sc_Gerakan_Monster->menemukan_player);
  EXPECT_FALSE(c.melihat);
}

TEST_F(Cone, SleepsWhileItsMonsterIsInactive) {
  auto& c = cone(8);
  c.sc_Gerakan_Monster->object().set_active(false);
  frame();
  EXPECT_EQ(c.jml_yg_kena, 0);
  EXPECT_TRUE(c.mesh->vertices().empty()) << "no fan is cast";
  EXPECT_FALSE(c.sc_Gerakan_Monster->menemukan_player);
  c.sc_Gerakan_Monster->object().set_active(true);
  frame();
  EXPECT_EQ(c.jml_yg_kena, 1) << "awake again with its monster";
  EXPECT_TRUE(c.sc_Gerakan_Monster->menemukan_player);
}

TEST_F(Cone, HeadlessItCastsOnlyWhileThePlayerMayBeWithinReach) {
  // The player box is 1 wide: its near face is 0.5 short of its centre, and
  // the cone's rays are 20 long along +x from x = 0.
  struct Case {
    bool headless;
    float player_x;
    bool fan_cast;
    int seen;
  };
  const Case cases[] = {
      {true, 30.f, false, 0},   // far: nothing cast, nothing seen
      {true, 20.4f, true, 1},   // just within the rays' length
      {true, 20.6f, false, 0},  // just beyond it
      {false, 30.f, true, 0},   // in a window the fan is drawn, so always cast
  };
  auto& c0 = cone(4);
  auto& player = *s->find("player");
  for (const auto& c : cases) {
    e.headless = c.headless;
    player.transform().set_position(Vec3(c.player_x, 1.f, 0.f));
    const uint32_t version = c0.mesh->version();
    frame();
    const std::string where = (c.headless ? "headless, player at " : "windowed, player at ") +
                              std::to_string(c.player_x);
    EXPECT_EQ(c0.mesh->version() != version, c.fan_cast) << where;
    EXPECT_EQ(c0.jml_yg_kena, c.seen) << where;
    if (c.seen) {
      EXPECT_TRUE(c0.sc_Gerakan_Monster->menemukan_player) << where;
    }
  }
}

TEST_F(Cone, WallInFrontHidesTheTarget) {
  auto& c = cone(8);
  wall("dinding", Vec3(5.f, 1.f, 0.f), Vec3(0.5f, 2.f, 8.f));
  frame();
  EXPECT_EQ(c.jml_yg_kena, 0);
  EXPECT_NEAR(c.mesh->vertices()[5].x, 4.75f, 1e-3f);
}

TEST(ConeLayers, CompareLayer) {
  struct Case {
    int layer, mask;
    bool in;
  } cases[] = {{0, 1, true}, {8, 1 << 8, true}, {8, 1 << 9, false}, {31, static_cast<int>(0x80000000u), true},
               {40, 1 << 8, true}, {3, 0, false}, {5, -1, true}};
  for (const auto& k : cases)
    EXPECT_EQ(game::FieldOfView::CompareLayer(k.layer, k.mask), k.in) << k.layer << " in " << k.mask;
}

// The look-around on the monster's sweep object.
class Sweep : public AktorTest {
 public:
  void SetUp() override {
    AktorTest::SetUp();
    monster = &make_monster(false, Vec3(0.f, 0.f, -20.f));
    auto& o = obj("Enemy1", Vec3(0.f, 1.f, 0.f));
    o.set_active(false);
    ai = &o.add<game::EnemyAI>();
    ai->target1 = &obj("target1", Vec3(-10.f, 1.f, 10.f));
    ai->target2 = &obj("target2", Vec3(10.f, 1.f, 10.f));
    ai->player = &obj("player", Vec3(0.f, 1.f, -10.f));
    ai->sc_Gerakan_Monster = monster;
    ai->HeadAim_monster_lihat_cube_patrol = &obj("aim_patrol").add<engine::HeadAim>();
    ai->HeadAim_monster_lihat_player = &obj("aim_player").add<engine::HeadAim>();
    ai->HeadAim_monster_lihat_temen = &obj("aim_temen").add<engine::HeadAim>();
    ai->cube_ujung = &obj("cube_ujung", Vec3(7.f, 2.f, 3.f));
    ai->Cube_target_lihat_monster = &obj("Cube_target_lihat_monster");
    ai->sss = &obj("rig").add<engine::Rig>();
    auto& cone_object = obj("FieldOfView");
    cone = &cone_object.add<game::FieldOfView>();
    cone->offset = Vec3(0.f, 0.5f, 0.f);
    ai->fieldOfView = cone;
    o.set_active(true);
  }
  game::sc_gerakan_monster* monster = nullptr;
  game::EnemyAI* ai = nullptr;
  game::FieldOfView* cone = nullptr;
};

TEST_F(Sweep, AlternatesTarget2AndTarget1EveryFourSeconds) {
  EXPECT_FLOAT_EQ(ai->HeadAim_monster_lihat_temen->weight, 0.f);
  frame();
  EXPECT_EQ(ai->target, ai->target2);
  EXPECT_FLOAT_EQ(ai->HeadAim_monster_lihat_cube_patrol->weight, 1.f);
  EXPECT_FLOAT_EQ(ai->HeadAim_monster_lihat_player->weight, 0.f);
  const engine::GameObject* expected[] = {ai->target1, ai->target2, ai->target1};
  for (const auto* t : expected) {
    seconds(3.9);
    EXPECT_NE(ai->target, t);
    seconds(0.1 + 1.0 / 60.0);
    EXPECT_EQ(ai->target, t);
  }
  EXPECT_EQ(ai->id_kotak, 4);
  // The cone follows the sweep object; the patrol point follows the tip.
  EXPECT_EQ(cone->origin, Vec3(0.f, 1.5f, 0.f));
  EXPECT_EQ(ai->Cube_target_lihat_monster->transform().position(), Vec3(7.f, 2.f, 3.f));
}

// A hunt takes the look over at the next sweep step: at once when none is
// waiting out its 4 s.
TEST_F(Sweep, HuntLooksAtThePlayerAtTheSlowRate) {
  ai->player->transform().set_position(Vec3(10.f, 1.f, 0.f));
  monster->menemukan_player = true;
  const engine::Quat before = ai->transform().rotation();
  frame();
  EXPECT_EQ(ai->target, ai->player);
  EXPECT_FALSE(ai->sekali);
  EXPECT_FLOAT_EQ(ai->HeadAim_monster_lihat_cube_patrol->weight, 0.f);
  EXPECT_FLOAT_EQ(ai->HeadAim_monster_lihat_player->weight, 1.f);
  EXPECT_NEAR(engine::angle_between(before, ai->transform().rotation()), 90.f * kFrame * 0.5f, 0.01f);
}

TEST_F(Sweep, HuntWaitsForTheSweepStepInProgress) {
  frame();
  monster->menemukan_player = true;
  seconds(3.9);
  EXPECT_EQ(ai->target, ai->target2);
  seconds(0.2);
  EXPECT_EQ(ai->target, ai->player);
}

TEST_F(Sweep, DeadPlayerTurnsEveryHeadAimOff) {
  monster->menemukan_player = true;
  monster->player_hidup = false;
  ai->kepala_makan_player();
  frame();
  EXPECT_FLOAT_EQ(ai->HeadAim_monster_lihat_cube_patrol->weight, 0.f);
  EXPECT_FLOAT_EQ(ai->HeadAim_monster_lihat_player->weight, 0.f);
  EXPECT_FLOAT_EQ(ai->HeadAim_monster_lihat_temen->weight, 0.f);
  EXPECT_FLOAT_EQ(ai->sss->weight, 0.f);
}

TEST_F(Sweep, OnlyEnemy1MovesThePatrolPointAndTheRig) {
  ai->object().set_name("Enemy2");
  monster->menemukan_player = true;
  monster->player_hidup = false;
  frame(3);
  EXPECT_EQ(ai->Cube_target_lihat_monster->transform().position(), Vec3(0.f));
  EXPECT_FLOAT_EQ(ai->sss->weight, 1.f);
}

TEST_F(Sweep, LookLeftAndRightRestartsTheSweep) {
  frame();
  seconds(1.0);
  ai->kepala_tolah_toleh();
  EXPECT_EQ(ai->target, ai->target1);
  frame();
  EXPECT_EQ(ai->id_kotak, 2);
  EXPECT_EQ(ai->target, ai->target1);
  // The step that was waiting still ends at its own time and lets the next one start.
  seconds(3.0);
  EXPECT_EQ(ai->id_kotak, 3);
  EXPECT_EQ(ai->target, ai->target2);
}

// The stand-alone rotator.
class Rotator : public AktorTest {};

TEST_F(Rotator, HalfADegreePerFrameThenPausesAndTurnsBack) {
  auto& o = obj("rotator");
  auto& r = o.add<game::sc_test>();
  auto& turned = obj("yg_muter");
  r.yg_muter = &turned;
  EXPECT_TRUE(r.berputar);
  EXPECT_TRUE(r.putar_ke_kanan);
  frame(20);
  EXPECT_NEAR(turned.transform().euler_angles().y, 10.f, 1e-3f);

  r.on_trigger_enter(obj("Cube_batas_1").add<engine::BoxCollider>());
  EXPECT_FALSE(r.berputar);
  EXPECT_EQ(log_count("ADFAEAGFG"), 1);
  EXPECT_EQ(log_count("YYYY"), 1);
  frame(30);
  EXPECT_NEAR(turned.transform().euler_angles().y, 10.f, 1e-3f);
  seconds(0.5);
  EXPECT_TRUE(r.putar_ke_kiri);
  EXPECT_FALSE(r.putar_ke_kanan);
  frame(10);
  EXPECT_LT(turned.transform().euler_angles().y, 10.f);
}

}  // namespace
}  // namespace uji_aktor
