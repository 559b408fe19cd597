/*
 * Plays sources on the null device and checks play state, position, one-shots and heard gain
 * against numbers worked out from the clip lengths. The fixture's source_on hands out a source
 * already holding the one-second clip; a test sets its fields, starts it and lets run() step the
 * engine in 0.01 s frames. No test waits for real time, so expected positions follow from the
 * frames stepped.
 */
#include <gtest/gtest.h>

#include "platform/audio/audio_device.h"
#include "platform/core/object.h"
#include "audio_fixture.h"

namespace {

using audiotest::AudioTest;

TEST_F(AudioTest, HeadlessRunUsesTheNullDeviceAndSaysSo) {
  ASSERT_NE(e.service<engine::AudioDevice>(), nullptr);
  EXPECT_TRUE(e.service<engine::AudioDevice>()->is_null());
  int lines = 0;
  for (const auto& ev : e.transcript().events())
    if (ev.kind == "log" && ev.text.find("null device") != std::string::npos) ++lines;
  EXPECT_EQ(lines, 1);
}

TEST_F(AudioTest, PlayedClipRunsItsLengthOverPitchThenStops) {
  struct Case {
    float pitch;
    float still_playing_at;
    float stopped_at;
  };
  // The one-second clip lasts 1 / pitch seconds, and each case brackets that end by 0.1 s. At
  // pitch 2 it ends at 0.5 s: at 0.4 s it still plays, at position 0.8, and by 0.6 s it has
  // stopped.
  for (const Case c : {Case{1.f, 0.9f, 1.1f}, Case{2.f, 0.4f, 0.6f}, Case{0.5f, 1.9f, 2.1f}}) {
    SCOPED_TRACE(c.pitch);
    auto& s = source_on("pitch");
    s.pitch = c.pitch;
    s.play();
    EXPECT_TRUE(s.is_playing());
    run(c.still_playing_at);
    EXPECT_TRUE(s.is_playing());
    EXPECT_NEAR(s.time(), c.still_playing_at * c.pitch, 0.02f);
    run(c.stopped_at - c.still_playing_at);
    EXPECT_FALSE(s.is_playing());
    EXPECT_EQ(s.time(), 0.f);
  }
}

TEST_F(AudioTest, LoopingClipWrapsAndKeepsPlaying) {
  auto& s = source_on("loop");
  s.loop = true;
  s.play();
  run(2.3f);
  EXPECT_TRUE(s.is_playing());
  EXPECT_NEAR(s.time(), 0.3f, 0.02f);
}

TEST_F(AudioTest, PauseKeepsThePositionAndUnpauseGoesOnFromIt) {
  auto& s = source_on("pause");
  s.play();
  run(0.3f);
  s.pause();
  EXPECT_FALSE(s.is_playing());
  // Longer than the whole clip, so a position that moved on while paused could not stay near 0.3.
  run(2.f);
  EXPECT_NEAR(s.time(), 0.3f, 0.02f);
  s.unpause();
  EXPECT_TRUE(s.is_playing());
  run(0.3f);
  EXPECT_NEAR(s.time(), 0.6f, 0.02f);
  run(0.5f);
  EXPECT_FALSE(s.is_playing());
}

TEST_F(AudioTest, StopRewindsAndSilencesOneShotsToo) {
  auto& s = source_on("stop");
  s.play();
  s.play_one_shot(half_second);
  run(0.2f);
  s.stop();
  EXPECT_FALSE(s.is_playing());
  EXPECT_EQ(s.time(), 0.f);
  EXPECT_EQ(s.one_shots_playing(), 0u);
}

TEST_F(AudioTest, OneShotsOverlapAndLeaveTheMainClipAlone) {
  auto& s = source_on("shots");
  s.play_one_shot(one_second, 0.5f);
  run(0.5f);
  s.play_one_shot(one_second);
  EXPECT_EQ(s.one_shots_playing(), 2u);
  EXPECT_EQ(s.time(), 0.f);  // the main clip never started
  // The shots end at 1.0 s and 1.5 s. At 1.1 s one is left, and it alone keeps is_playing() true;
  // at 1.6 s both are over.
  run(0.6f);
  EXPECT_EQ(s.one_shots_playing(), 1u);
  EXPECT_TRUE(s.is_playing());
  run(0.5f);
  EXPECT_FALSE(s.is_playing());
}

TEST_F(AudioTest, SoundsRunOnThroughAPausedGame) {
  // The pause button's click is played just before the time scale drops to 0.
  auto& s = source_on("click");
  s.play_one_shot(half_second);
  e.set_time_scale(0.f);
  // The half-second shot can end here only if sources advance by the unscaled frame time.
  run(0.6f);
  EXPECT_FALSE(s.is_playing());
}

TEST_F(AudioTest, DisablingOrDeactivatingStopsTheSound) {
  auto& a = source_on("disabled");
  a.play_on_awake = false;
  a.play();
  run(0.2f);
  a.set_enabled(false);
  EXPECT_FALSE(a.is_playing());
  a.play();  // a disabled source cannot play
  EXPECT_FALSE(a.is_playing());

  auto& b = source_on("deactivated");
  b.play_on_awake = false;
  b.play();
  b.object().set_active(false);
  EXPECT_FALSE(b.is_playing());
  EXPECT_EQ(b.time(), 0.f);
}

TEST_F(AudioTest, EnablingPlaysFromTheStartOnlyWithPlayOnAwake) {
  for (bool on_awake : {true, false}) {
    SCOPED_TRACE(on_awake);
    auto& s = source_on("later", false);  // inactive, so its clip is set before it wakes
    s.play_on_awake = on_awake;
    s.object().set_active(true);
    EXPECT_EQ(s.is_playing(), on_awake);
    run(0.3f);
    // Switched off 0.3 s in, so a source that resumed instead of restarting would show a time near
    // 0.3 below.
    s.set_enabled(false);
    s.set_enabled(true);
    EXPECT_EQ(s.is_playing(), on_awake);
    EXPECT_EQ(s.time(), 0.f);
  }
}

TEST_F(AudioTest, SpatialSourceFadesWithDistanceFromTheListener) {
  auto& s = source_on("far");
  s.spatial = true;
  s.min_distance = 3.f;
  s.max_distance = 5.f;
  s.rolloff = engine::Rolloff::linear;
  s.volume = 0.8f;
  s.play();
  s.transform().set_position({0.f, 0.f, 4.f});
  run(0.02f);
  // Linear rolloff from 3 to 5 leaves half at distance 4 from a listener at the origin: 0.8 * 0.5
  // = 0.4.
  EXPECT_NEAR(s.heard_gain(), 0.4f, 1e-4f);
  s.spatial = false;
  run(0.02f);
  EXPECT_NEAR(s.heard_gain(), 0.8f, 1e-4f);
}

}  // namespace
