// A hunt in a small walled level: the cone sees the player through a gap,
// loses him behind a wall, gives up after the edition's wait, and the monster
// walks home and settles there.
#include "actors/EnemyAI.h"
#include "actors/FieldOfView.h"
#include "actors_fixture.h"
#include "platform/nav/nav_system.h"

namespace uji_aktor {
namespace {

using engine::Vec3;

constexpr int kPlayerLayer = 8;

class Hunt : public AktorTest, public ::testing::WithParamInterface<bool> {
 public:
  void SetUp() override {
    AktorTest::SetUp();
    engine::NavSystem::of(*s).layer_mask = 0;  // no walkable floor: the monster stays put
    desktop = GetParam();
    monster = &make_monster(desktop, Vec3(0.f, 0.f, -1.f));
    // A wall across the way at z = 5 with a gap of one unit in the middle.
    wall("dinding_kiri", Vec3(-3.f, 1.f, 5.f), Vec3(5.f, 2.f, 0.5f));
    wall("dinding_kanan", Vec3(3.f, 1.f, 5.f), Vec3(5.f, 2.f, 0.5f));

    catcher = &obj("Cube_penangkap_radar_berdiri", Vec3(0.f, 1.f, 10.f));
    catcher->set_layer(kPlayerLayer);
    auto& box = catcher->add<engine::BoxCollider>();
    box.size = Vec3(0.6f, 1.8f, 0.6f);
    box.is_trigger = true;
    monster->player = catcher;

    auto& cone_object = obj("FieldOfView");
    cone_object.set_active(false);
    cone = &cone_object.add<game::FieldOfView>();
    cone->desktop = desktop;
    cone->rayCount = 40;
    cone->fieldOfView = 60.f;
    cone->distance = 30.f;
    cone->layerMask = 1 | (1 << kPlayerLayer);
    cone->targetMask = 1 << kPlayerLayer;
    cone->sc_Gerakan_Monster = monster;
    cone_object.set_active(true);

    auto& sweep = obj("Enemy1", Vec3(0.f, 1.f, 0.f));
    sweep.set_active(false);
    auto* ai = &sweep.add<game::EnemyAI>();
    ai->fieldOfView = cone;
    ai->target1 = &obj("target1", Vec3(-1.f, 1.f, 10.f));
    ai->target2 = &obj("target2", Vec3(1.f, 1.f, 10.f));
    ai->player = catcher;
    ai->sc_Gerakan_Monster = monster;
    sweep.set_active(true);
  }
  bool desktop = false;
  game::sc_gerakan_monster* monster = nullptr;
  game::FieldOfView* cone = nullptr;
  engine::GameObject* catcher = nullptr;
};

TEST_P(Hunt, SeenThroughTheGapLostBehindTheWallThenHome) {
  frame(3);
  ASSERT_TRUE(monster->menemukan_player);
  EXPECT_GT(cone->jml_yg_kena, 0);
  EXPECT_EQ(aksi(*monster), 2);

  // Behind the right-hand wall: the rays end on the wall.
  catcher->transform().set_position(Vec3(3.f, 1.f, 10.f));
  frame();
  EXPECT_EQ(cone->jml_yg_kena, 0);
  EXPECT_TRUE(cone->sekali);

  const double wait = desktop ? 7.0 : 5.0;
  seconds(wait - 0.1);
  EXPECT_TRUE(monster->menemukan_player);
  EXPECT_EQ(aksi(*monster), 2);
  seconds(0.2);
  EXPECT_FALSE(monster->menemukan_player);
  EXPECT_FALSE(cone->melihat);
  EXPECT_EQ(aksi(*monster), 0);
  EXPECT_EQ(log_count("setoopp"), 1);

  seconds(1.0);
  EXPECT_EQ(aksi(*monster), 1);
  EXPECT_EQ(monster->target, home);
  EXPECT_EQ(monster->navMeshAgent->destination(), home->transform().position());
  EXPECT_EQ(log_count("kembali ke posisi awal"), 1);

  // balik comes 1 s later and, with nowhere left to go, it settles at home.
  seconds(1.1);
  EXPECT_EQ(aksi(*monster), 0);
  EXPECT_FALSE(monster->balik);
  seconds(4.0);
  EXPECT_EQ(log_count("kembali ke posisi awal"), 1);
}

TEST_P(Hunt, SeenAgainDuringTheWaitKeepsTheHunt) {
  frame(3);
  catcher->transform().set_position(Vec3(3.f, 1.f, 10.f));
  seconds(2.0);
  catcher->transform().set_position(Vec3(0.f, 1.f, 10.f));
  frame(3);
  EXPECT_FALSE(cone->sekali);
  catcher->transform().set_position(Vec3(3.f, 1.f, 10.f));
  // The first wait ends with the player unseen: that one gives up.
  const double wait = desktop ? 7.0 : 5.0;
  seconds(wait - 2.0 + 0.1);
  EXPECT_FALSE(monster->menemukan_player);
  EXPECT_EQ(log_count("setoopp"), 1);
}

INSTANTIATE_TEST_SUITE_P(Editions, Hunt, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& p) { return p.param ? "desktop" : "touch"; });

}  // namespace
}  // namespace uji_aktor
