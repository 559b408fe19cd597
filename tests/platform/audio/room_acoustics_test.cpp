// Reverb zones mixed at the listener, volume groups and distance models.
#include "audio_fixture.h"
#include "platform/audio/attenuation.h"
#include "platform/audio/reverb_mixer.h"
#include "platform/audio/reverb_zone.h"
#include "platform/core/scene.h"
#include "platform/core/scene_file.h"

namespace {

using engine::Vec3;

class RoomAcoustics : public audiotest::AudioTest {
 protected:
  engine::ReverbZone& zone(const std::string& preset, Vec3 at, Vec3 size, float fade) {
    auto& o = scene->create_object(preset);
    o.transform().set_position(at);
    auto& z = o.add<engine::ReverbZone>();
    z.preset.name = preset;
    z.size = size;
    z.fade_distance = fade;
    return z;
  }
  engine::AudioDevice& device() { return *e.service<engine::AudioDevice>(); }
};

// A hall with a duct inside it, and a cold room off to the east.
TEST_F(RoomAcoustics, ZoneBlendingPicksThePresetByListenerPosition) {
  zone("hall", Vec3(0, 0, 0), Vec3(40, 10, 40), 2.f);
  zone("duct", Vec3(10, 1, 0), Vec3(4, 1, 1), 2.f);
  auto& cold = zone("cold_room", Vec3(60, 0, 0), Vec3(10, 10, 10), 4.f);
  cold.object().transform().set_local_scale(Vec3(2.f, 1.f, 1.f));  // 20 m wide: faces at x 50 and 70

  struct Case {
    Vec3 listener;
    const char* dominant;
    float wet;
  };
  const Case cases[] = {
      {{0, 0, 0}, "hall", 1.f},
      {{10, 1, 0}, "duct", 1.f},         // the smaller zone wins inside both
      {{12.5f, 1, 0}, "duct", 1.f},      // 0.5 m out of the duct: duct 3/4, hall the rest
      {{21, 0, 0}, "hall", 0.5f},        // 1 m outside the hall, halfway through its fade
      {{30, 0, 0}, "", 0.f},             // between rooms: dry
      {{49, 0, 0}, "cold_room", 0.75f},  // 1 m from the scaled room's west face
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "listener at " << c.listener.x);
    device().set_listener(c.listener, engine::Quat(1, 0, 0, 0));
    e.step(0.01f);
    const engine::ReverbMix& mix = scene->system<engine::ReverbSystem>()->current();
    EXPECT_EQ(mix.dominant, c.dominant);
    EXPECT_NEAR(mix.wet, c.wet, 1e-4f);
    EXPECT_NEAR(device().reverb_wet(), c.wet, 1e-4f);  // handed to the device
    if (c.listener.x == 10.f) {
      EXPECT_FLOAT_EQ(device().reverb().flDecayTime, engine::reverb_preset("duct")->flDecayTime);
    }
  }
  // Part way between the duct and the hall, the decay lies between theirs.
  device().set_listener(Vec3(12.5f, 1, 0), engine::Quat(1, 0, 0, 0));
  e.step(0.01f);
  const float duct = engine::reverb_preset("duct")->flDecayTime, hall = engine::reverb_preset("hall")->flDecayTime;
  EXPECT_NEAR(device().reverb().flDecayTime, duct * 0.75f + hall * 0.25f, 1e-3f);
}

TEST_F(RoomAcoustics, AnUnknownPresetIsALoadErrorNamingTheField) {
  auto doc = engine::parse_scene_text(
      R"({"objects": [{"name": "freezer", "components": [{"type": "ReverbZone", "preset": "cathedral"}]}]})",
      "level.json", "x");
  try {
    e.load_scene_document(doc);
    FAIL() << "loaded an unknown preset";
  } catch (const engine::SceneError& err) {
    const std::string what = err.what();
    EXPECT_NE(what.find("object 'freezer': component 'ReverbZone': field 'preset'"), std::string::npos) << what;
    EXPECT_NE(what.find("cold_room"), std::string::npos) << what;  // the known names are listed
  }
}

TEST_F(RoomAcoustics, VolumeGroupsScaleWhatEachSourceIsHeardAt) {
  auto& step_sound = source_on("langkah");
  auto& music = source_on("musik");
  music.group = engine::VolumeGroup::music;
  auto& voice = source_on("suara");
  voice.group = engine::VolumeGroup::voice;
  device().master_volume = 0.5f;
  device().set_group_volume(engine::VolumeGroup::music, 0.5f);
  device().set_group_volume(engine::VolumeGroup::voice, 2.f);  // clamped to 1
  run(0.1f);
  EXPECT_NEAR(step_sound.heard_gain(), 0.5f, 1e-4f);
  EXPECT_NEAR(music.heard_gain(), 0.25f, 1e-4f);
  EXPECT_NEAR(voice.heard_gain(), 0.5f, 1e-4f);
}

TEST(DistanceModels, EachFallsOffItsOwnWay) {
  struct Case {
    engine::Rolloff rolloff;
    float distance, gain;
  };
  const Case cases[] = {
      {engine::Rolloff::inverse, 4.f, 0.5f},     {engine::Rolloff::linear, 4.f, 1.f - 2.f / 18.f},
      {engine::Rolloff::exponential, 4.f, 0.25f}, {engine::Rolloff::exponential, 1.f, 1.f},
      {engine::Rolloff::exponential, 50.f, 0.01f},  // held at max_distance (20 m)
  };
  for (const Case& c : cases)
    EXPECT_NEAR(engine::attenuation(c.rolloff, 2.f, 20.f, c.distance), c.gain, 1e-4f)
        << static_cast<int>(c.rolloff) << " at " << c.distance;
}

}  // namespace
