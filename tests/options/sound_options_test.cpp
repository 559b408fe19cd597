// The player's volumes reach what each kind of sound is heard at, at once.
#include "options/sound_options.h"
#include "platform/audio/audio_fixture.h"
#include "platform/settings/player_settings.h"

namespace {

class SoundOptionsTest : public audiotest::AudioTest {};

TEST_F(SoundOptionsTest, EachVolumeScalesItsOwnGroupAndMasterScalesThemAll) {
  auto& settings = e.services().add(std::make_unique<engine::PlayerSettings>());
  game::install_sound_options(e);
  // This source keeps the group it was created with, and the table expects effects_volume to scale
  // it.
  auto& step_sound = source_on("langkah");
  auto& music = source_on("musik");
  music.group = engine::VolumeGroup::music;
  auto& voice = source_on("suara");
  voice.group = engine::VolumeGroup::voice;
  run(0.05f);
  EXPECT_NEAR(step_sound.heard_gain(), 1.f, 1e-4f) << "the defaults change nothing";

  struct Case {
    const char* option;
    const char* value;
    float effects, music, voice;  // heard gains after the change, in order
  };
  // The settings are not reset between rows, so the gains build up. By the last row effects stand
  // at 0.5 and music at 0.25; a master of 0.5 halves them to 0.25 and 0.125, and the muted voice
  // stays at 0.
  const Case cases[] = {
      {"effects_volume", "0.5", 0.5f, 1.f, 1.f},
      {"music_volume", "0.25", 0.5f, 0.25f, 1.f},
      {"voice_volume", "0", 0.5f, 0.25f, 0.f},
      {"master_volume", "0.5", 0.25f, 0.125f, 0.f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.option);
    ASSERT_EQ(settings.set(c.option, c.value), std::nullopt);
    // The sources are the ones created before the change, so the new volume has to reach them
    // without a restart.
    run(0.02f);
    EXPECT_NEAR(step_sound.heard_gain(), c.effects, 1e-4f);
    EXPECT_NEAR(music.heard_gain(), c.music, 1e-4f);
    EXPECT_NEAR(voice.heard_gain(), c.voice, 1e-4f);
  }
}

}  // namespace
