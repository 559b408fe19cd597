// The first scare's glimpse: once the cue is switched off after being on, the
// figure runs its way once with the stinger and is gone; a cue that is never
// seen on (a checkpoint past the first noise) stages nothing.
#include "actors/glimpse.h"
#include "actors_fixture.h"

namespace uji_aktor {
namespace {

using engine::Vec3;

class GlimpseTest : public AktorTest {
 public:
  void frame(int n = 1) {
    for (int i = 0; i < n; ++i) e.step(kFrame);
  }
  game::Glimpse& make(bool cue_on) {
    cue = &obj("Cube_pemuncul_monster");
    cue->set_active(cue_on);
    figure = &obj("sosok_sekilas", Vec3(1.f, 0.f, 20.f));
    figure->set_active(false);
    auto& o = obj("pengatur_sekilas");
    auto& g = o.add<game::Glimpse>();
    stinger = &o.add<engine::AudioSource>();
    stinger->clip = &clip_;
    stinger->play_on_awake = false;
    g.cue = cue;
    g.figure = figure;
    g.stinger = stinger;
    g.travel = Vec3(-10.f, 0.f, 0.f);
    g.seconds = 1.f;
    return g;
  }
  engine::GameObject* cue = nullptr;
  engine::GameObject* figure = nullptr;
  engine::AudioSource* stinger = nullptr;
};

TEST_F(GlimpseTest, RunsAcrossOnceWhenTheFirstNoiseSounds) {
  auto& g = make(true);
  frame(30);
  EXPECT_FALSE(figure->active_self());
  EXPECT_FALSE(stinger->is_playing());

  cue->set_active(false);  // the roar: the volume switches itself off
  frame();
  EXPECT_TRUE(figure->active_self());
  EXPECT_TRUE(stinger->is_playing());
  frame(29);  // half way
  EXPECT_NEAR(figure->transform().position().x, -4.f, 0.3f);
  frame(33);  // a little past its second
  EXPECT_FALSE(figure->active_self());
  EXPECT_EQ(figure->transform().position(), Vec3(1.f, 0.f, 20.f));  // put back for good
  EXPECT_TRUE(g.seen());

  cue->set_active(true);  // a second crossing of the volume stages nothing more
  frame(5);
  cue->set_active(false);
  frame(5);
  EXPECT_FALSE(figure->active_self());
}

TEST_F(GlimpseTest, ACueNeverSeenOnStagesNothing) {
  auto& g = make(false);
  frame(60);
  EXPECT_FALSE(figure->active_self());
  EXPECT_FALSE(g.seen());
  EXPECT_FALSE(stinger->is_playing());
}

}  // namespace
}  // namespace uji_aktor
