// The monster's movement modes and the calls that only change its state.
#include <optional>
#include <set>

#include "actors/EnemyAI.h"
#include "actors_fixture.h"
#include "platform/anim/head_aim.h"

namespace uji_aktor {
namespace {

using engine::Vec3;

struct Mode {
  int id;
  float speed;
  std::optional<bool> footsteps;  // nullopt: left as it was
  float footstep_pitch;           // 0.7 is the value set before: unchanged
  std::optional<bool> breathing;
  std::optional<bool> laugh;
};

class MonsterModes : public AktorTest {};

// Id 9 has no settings of its own: the number is stored, but the speed stays at 1.25 and the
// sounds stay as they were.
TEST_F(MonsterModes, EachModeSetsSpeedAndSounds) {
  const Mode modes[] = {
      {0, 0.f, false, 0.7f, true, std::nullopt},
      {1, 2.5f, true, 1.0f, true, false},
      {2, 5.5f, true, 1.5f, false, true},
      {3, 0.f, false, 0.7f, false, true},
      {9, 1.25f, std::nullopt, 0.7f, std::nullopt, std::nullopt},
  };
  for (const Mode& m : modes) {
    SCOPED_TRACE("mode " + std::to_string(m.id));
    auto& c = make_monster(false);
    // The opposite of what the mode sets, so each change shows.
    c.navMeshAgent->speed = 1.25f;
    c.audio_langkah_monster->pitch = 0.7f;
    // An empty optional counts as false here, so that sound starts enabled. In mode 0 the
    // footsteps start on and must go off, the breathing starts off and must come on, and the laugh
    // starts on and must stay on.
    c.audio_langkah_monster->set_enabled(!m.footsteps.value_or(false));
    c.audio_napas_monster->set_enabled(!m.breathing.value_or(false));
    c.audio_ketawa_monster->set_enabled(!m.laugh.value_or(false));
    c.audio_ketawa_monster->volume = 0.25f;
    // Read after the setup above, so rows that leave a sound alone are compared with its state
    // just before the call.
    const bool steps_before = c.audio_langkah_monster->enabled();
    const bool breath_before = c.audio_napas_monster->enabled();
    const bool laugh_before = c.audio_ketawa_monster->enabled();

    c.gerakan_monster_idle(m.id, 0);

    EXPECT_EQ(aksi(c), m.id);
    EXPECT_FLOAT_EQ(c.navMeshAgent->speed, m.speed);
    EXPECT_EQ(c.audio_langkah_monster->enabled(), m.footsteps.value_or(steps_before));
    EXPECT_FLOAT_EQ(c.audio_langkah_monster->pitch, m.footstep_pitch);
    EXPECT_EQ(c.audio_napas_monster->enabled(), m.breathing.value_or(breath_before));
    EXPECT_EQ(c.audio_ketawa_monster->enabled(), m.laugh.value_or(laugh_before));
    // Only mode 2 raises the laugh's volume, from 0.25 to 1; the others must leave it, even mode
    // 3, which also switches the laugh on.
    const bool runs = m.id == 2;
    EXPECT_FLOAT_EQ(c.audio_ketawa_monster->volume, runs ? 1.f : 0.25f);
    if (runs) {
      EXPECT_FLOAT_EQ(c.audio_ketawa_monster->min_distance, 3.f);
      EXPECT_FLOAT_EQ(c.audio_ketawa_monster->max_distance, 5.f);
    }
    // Walking and running set habis_kejar, which kembali_ke_posisi_awal needs before it sends the
    // monster home.
    EXPECT_EQ(c.habis_kejar, m.id == 1 || m.id == 2);
  }
}

TEST_F(MonsterModes, CreationStandsWithOnlyTheBreathing) {
  auto& c = make_monster(false);
  EXPECT_TRUE(c.player_hidup);
  EXPECT_EQ(aksi(c), 0);
  EXPECT_FALSE(c.audio_ketawa_monster->enabled());
  EXPECT_FALSE(c.audio_langkah_monster->enabled());
  EXPECT_TRUE(c.audio_napas_monster->enabled());
}

// The second argument picks how standing treats the laugh: 2 fades it to silence, 1 to half, 5 and
// 0 leave it at full. 5 also clears balik, the others keep it. Two seconds is enough for both
// fades to end.
TEST_F(MonsterModes, StandFadesTheLaughByY) {
  struct Case {
    int y;
    float after_two_seconds;
    bool balik_after;
  } cases[] = {{2, 0.f, true}, {1, 0.5f, true}, {5, 1.f, false}, {0, 1.f, true}};
  for (const auto& k : cases) {
    SCOPED_TRACE("y " + std::to_string(k.y));
    auto& c = make_monster(false);
    frame();
    c.audio_ketawa_monster->volume = 1.f;
    c.balik = true;
    c.gerakan_monster_idle(0, k.y);
    EXPECT_EQ(c.balik, k.balik_after);
    c.balik = false;  // with no path it would settle at once and fade on its own
    seconds(2.0);
    EXPECT_NEAR(c.audio_ketawa_monster->volume, k.after_two_seconds, 0.02f);
  }
}

// While menemukan_player is set, the frame update applies mode 2 again, so a pause lasts only
// until the next frame: the speed goes 5.5, 0, 5.5. The pause keeps the old speed in kec_awal.
// With player_hidup false, the hunt flag starts nothing.
TEST_F(MonsterModes, HuntReappliesRunEveryFrameAndNeedsALivingPlayer) {
  auto& c = make_monster(false);
  frame();
  c.menemukan_player = true;
  frame();
  c.pause_gerakan_monster();
  EXPECT_FLOAT_EQ(c.kec_awal, 5.5f);
  EXPECT_FLOAT_EQ(c.navMeshAgent->speed, 0.f);
  frame();
  EXPECT_FLOAT_EQ(c.navMeshAgent->speed, 5.5f);

  auto& dead = make_monster(false);
  dead.player_hidup = false;
  dead.menemukan_player = true;
  frame(5);
  EXPECT_EQ(aksi(dead), 0);
  EXPECT_FLOAT_EQ(dead.navMeshAgent->speed, 0.f);
}

TEST_F(MonsterModes, PauseAndResumeForTheBook) {
  auto& c = make_monster(false);
  // Set directly, not through a mode, so getting 2.5 back shows that resuming restores the speed
  // the agent had when paused.
  c.navMeshAgent->speed = 2.5f;
  c.pause_gerakan_monster();
  EXPECT_FLOAT_EQ(c.navMeshAgent->speed, 0.f);
  c.lanjutkan_gerakan_monster();
  EXPECT_FLOAT_EQ(c.navMeshAgent->speed, 2.5f);
}

TEST_F(MonsterModes, MakingItselfHeardNarrowsTheLaugh) {
  auto& c = make_monster(false);
  // Running gives the opposite start: footsteps and laugh on, breathing off, laugh range 3 to 5.
  // Each check below therefore sees a change made by monster_bersuara.
  c.gerakan_monster_idle(2, 0);
  c.monster_bersuara();
  EXPECT_FALSE(c.audio_langkah_monster->enabled());
  EXPECT_TRUE(c.audio_napas_monster->enabled());
  EXPECT_FALSE(c.audio_ketawa_monster->enabled());
  EXPECT_FLOAT_EQ(c.audio_ketawa_monster->min_distance, 1.f);
  EXPECT_FLOAT_EQ(c.audio_ketawa_monster->max_distance, 2.f);
}

TEST_F(MonsterModes, CoWorkerMealWalksLaughingWithTheHeadOnHim) {
  auto& c = make_monster(false);
  auto& sweep = obj("Enemy1");
  auto* ai = &sweep.add<game::EnemyAI>();
  ai->HeadAim_monster_lihat_cube_patrol = &obj("aim_patrol").add<engine::HeadAim>();
  ai->HeadAim_monster_lihat_player = &obj("aim_player").add<engine::HeadAim>();
  ai->HeadAim_monster_lihat_temen = &obj("aim_temen").add<engine::HeadAim>();
  c.enemyAI1 = ai;
  auto& spot = obj("lokasi_monster_pingsan_2", Vec3(4.f, 0.f, 2.f));
  // Walk mode by itself switches the laugh off, so monster_makan_temen has to leave it on despite
  // choosing the walk. The head turns to one target: weight 1 for temen, 0 for the other two.
  c.monster_makan_temen(&spot);
  EXPECT_EQ(aksi(c), 1);
  EXPECT_FLOAT_EQ(c.navMeshAgent->speed, 2.5f);
  EXPECT_EQ(c.target, &spot);
  EXPECT_EQ(c.target_kejar, &spot);
  EXPECT_TRUE(c.audio_ketawa_monster->enabled());
  EXPECT_FLOAT_EQ(c.audio_ketawa_monster->volume, 1.f);
  EXPECT_FLOAT_EQ(ai->HeadAim_monster_lihat_temen->weight, 1.f);
  EXPECT_FLOAT_EQ(ai->HeadAim_monster_lihat_player->weight, 0.f);
  EXPECT_FLOAT_EQ(ai->HeadAim_monster_lihat_cube_patrol->weight, 0.f);
  // Walking does not settle by itself: without balik it never stands.
  seconds(3.0);
  EXPECT_EQ(aksi(c), 1);
}

// Bait positions: the marker each id picks, and the ids that only make it stand.
class MonsterBait : public AktorTest {
 public:
  // Places eight markers at x = 0 to 7, z = 3, each turned 10 degrees further than the last, so
  // position and heading both tell which marker was used. The monster starts at (100, 0, 100),
  // away from them all.
  game::sc_gerakan_monster& baited() {
    auto& c = make_monster(false, Vec3(100.f, 0.f, 100.f));
    auto& set = obj("lokasi_lokasi_monster");
    for (int i = 0; i < 8; ++i) {
      auto& m = s->create_object("penanda_" + std::to_string(i), &set);
      m.transform().set_position(Vec3(static_cast<float>(i), 0.f, 3.f));
      m.transform().set_euler_angles(Vec3(0.f, 10.f * static_cast<float>(i), 0.f));
    }
    c.lokasi_lokasi_monster = &set;
    return c;
  }
  // Reads the marker's index from x, or gives -1 when the monster is not on the z = 3 row, as when
  // it never left its start.
  int marker_at(const game::sc_gerakan_monster& c) const {
    const Vec3 p = c.transform().position();
    return p.z == 3.f ? static_cast<int>(p.x) : -1;
  }
};

TEST_F(MonsterBait, IdsPickTheirMarkers) {
  struct Case {
    int id, marker;
  } cases[] = {{3, 6}, {2, 5}, {0, -1}, {4, -1}, {-1, -1}};
  for (const auto& k : cases) {
    SCOPED_TRACE("id " + std::to_string(k.id));
    auto& c = baited();
    frame();
    c.audio_ketawa_monster->volume = 1.f;
    c.navMeshAgent->speed = 3.f;
    c.tempatkan_monster_di_lokasi_pemancing(k.id);
    EXPECT_EQ(marker_at(c), k.marker);
    if (k.marker >= 0) {
      EXPECT_NEAR(c.transform().euler_angles().y, 10.f * static_cast<float>(k.marker), 0.01f);
    }
    // Every id puts it into stand mode with the laugh fading out.
    EXPECT_EQ(aksi(c), 0);
    EXPECT_FLOAT_EQ(c.navMeshAgent->speed, 0.f);
    frame(10);
    EXPECT_LT(c.audio_ketawa_monster->volume, 1.f);
  }
}

TEST_F(MonsterBait, IdOnePicksMarkerFourOrSevenAtRandom) {
  std::set<int> seen;
  for (uint64_t seed = 1; seed <= 24; ++seed) {
    // Fixed seeds make the choice repeatable. Over 24 of them both markers must turn up and no
    // other, so a pick stuck on one marker fails too.
    e.random().reseed(seed);
    auto& c = baited();
    c.tempatkan_monster_di_lokasi_pemancing(1);
    seen.insert(marker_at(c));
  }
  EXPECT_EQ(seen, (std::set<int>{4, 7}));
}

}  // namespace
}  // namespace uji_aktor
