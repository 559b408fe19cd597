// The player's body: the heartbeat and breath that follow the monster,
// footsteps that follow the floor underfoot, and his breath showing in the cold.
#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "player/cold_breath.h"
#include "player/floor_steps.h"
#include "player/heartbeat.h"
#include "player_fixture.h"

namespace uji_player {
namespace {

using engine::Vec3;

struct FearCase {
  bool here, hunting;
  float distance, expected;
};

TEST(HeartbeatFear, FollowsTheHuntAndTheDistance) {
  const FearCase cases[] = {
      {false, true, 1.f, 0.f},     // no monster in the scene: calm
      {true, false, 30.f, 0.f},    // far off and unhurried
      {true, false, 3.f, 0.6f},    // unhurried at arm's length: at most 0.6
      {true, false, 9.5f, 0.3f},   // halfway between near (3) and far (16)
      {true, true, 30.f, 0.7f},    // a hunt frightens from any distance
      {true, true, 9.5f, 0.85f},
      {true, true, 1.f, 1.f},      // closer than near: no more than full
  };
  for (const FearCase& c : cases)
    EXPECT_NEAR(game::Heartbeat::fear(c.here, c.hunting, c.distance, 3.f, 16.f), c.expected, 1e-4f)
        << "here " << c.here << " hunting " << c.hunting << " at " << c.distance;
}

class BodySounds : public PlayerTest {
 public:
  engine::AudioSource& loop(engine::GameObject& on, float volume) {
    auto& a = on.add<engine::AudioSource>();
    a.clip = &clip_;
    a.loop = true;
    a.volume = volume;
    a.play_on_awake = false;
    return a;
  }
  engine::AudioClip clip_, beton_, es_;
};

TEST_F(BodySounds, HeartRisesWhileHuntedAndSettlesSlowlyAfter) {
  clip_.samples.assign(44100, 0);
  auto& player = obj("Player");
  auto& hb = player.add<game::Heartbeat>();
  hb.heart = &loop(obj("detak"), 0.f);
  hb.breath = &loop(obj("napas"), 0.f);
  auto& m = obj("monster", Vec3(0.f, 0.f, 2.f)).add<game::sc_gerakan_monster>();
  m.set_enabled(false);  // only its place and its hunt are read
  hb.monster = &m;
  frame(60);
  EXPECT_GT(hb.level(), 0.5f);  // unhurried but close
  m.menemukan_player = true;
  frame(60);
  EXPECT_GT(hb.level(), 0.95f);
  EXPECT_TRUE(hb.heart->is_playing());
  EXPECT_GT(hb.heart->volume, 0.65f);
  EXPECT_GT(hb.heart->pitch, 1.55f);
  EXPECT_TRUE(hb.breath->is_playing());

  m.menemukan_player = false;
  m.object().set_active(false);  // gone from the freezer
  frame(60 * 2);
  EXPECT_GT(hb.level(), 0.7f);  // still shaken two seconds later
  EXPECT_TRUE(hb.heart->is_playing());
  frame(60 * 9);
  EXPECT_EQ(hb.level(), 0.f);
  EXPECT_FALSE(hb.heart->is_playing());
  EXPECT_FALSE(hb.breath->is_playing());
}

TEST_F(BodySounds, BreathShowsOnlyWhileTheColdIsOnAndPuffsOncePerBreath) {
  auto& cold = obj("efek_kabut");
  cold.set_active(false);
  auto& vapour = obj("uap_napas").add<engine::ParticleSystem>();
  vapour.play_on_awake = false;
  auto& breath = obj("Player").add<game::ColdBreath>();
  breath.cold = &cold;
  breath.vapour = &vapour;
  breath.period = 2.f;
  breath.exhale = 0.5f;
  int puffs = 0;
  bool was = false;
  auto count = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      frame(1);
      if (vapour.emitting() && !was) ++puffs;
      was = vapour.emitting();
    }
  };
  count(60 * 4);
  EXPECT_EQ(puffs, 0);  // the warehouse is not cold enough to show it
  cold.set_active(true);  // walked into the freezer
  count(60 * 5);
  EXPECT_EQ(puffs, 3);  // one puff per two-second breath: at 4, 6 and 8 seconds
  cold.set_active(false);
  count(60 * 1);
  EXPECT_FALSE(vapour.emitting());
  count(60 * 4);
  EXPECT_EQ(puffs, 3);
}

TEST_F(BodySounds, StepsTakeTheClipOfTheFloorUnderfoot) {
  for (auto* c : {&clip_, &beton_, &es_}) c->samples.assign(22050, 0);
  engine::Material beton, es, other;
  auto floor = [&](const char* name, Vec3 at, engine::Material& m) {
    auto& o = obj(name, at);
    o.add<engine::BoxCollider>().size = Vec3(4.f, 1.f, 4.f);
    o.add<engine::MeshRenderer>().set_materials({&m});
  };
  floor("gudang", Vec3(0.f, -0.5f, 0.f), beton);
  floor("freezer", Vec3(0.f, -0.5f, 4.f), es);
  floor("lain", Vec3(0.f, -0.5f, 8.f), other);
  auto& player = obj("Player", Vec3(0.f, 0.f, 0.f));
  player.add<engine::CapsuleCollider>();  // his own body is not the floor
  auto& steps = player.add<game::FloorSteps>();
  auto& source = loop(obj("langkah"), 0.7f);
  source.clip = &clip_;
  steps.source = &source;
  steps.floors = {&beton, &es};
  steps.clips = {&beton_, &es_};
  frame(2);
  EXPECT_EQ(source.clip, &beton_);
  EXPECT_FALSE(source.is_playing());  // the controllers decide when he walks

  source.play();
  const struct {
    float z;
    engine::AudioClip* clip;
  } walk[] = {{4.f, &es_}, {8.f, &es_} /* an unknown floor keeps the last */, {0.f, &beton_}, {30.f, &beton_}};
  for (const auto& w : walk) {
    player.transform().set_position(Vec3(0.f, 0.f, w.z));
    frame(2);
    EXPECT_EQ(source.clip, w.clip) << "at z " << w.z;
    EXPECT_TRUE(source.is_playing()) << "at z " << w.z;
  }
}

}  // namespace
}  // namespace uji_player
