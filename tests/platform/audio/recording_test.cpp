// Records through OpenAL Soft's wave backend and checks that what was played
// reached the file. Runs in its own process under ctest: OpenAL reads its
// settings once per process.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "audio_fixture.h"
#include "platform/audio/audio_device.h"
#include "platform/audio/register.h"

namespace {

// Loudest 16-bit sample in the data chunk of a WAV file.
int peak_of(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<uint8_t> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  for (size_t at = 12; at + 8 <= b.size();) {
    const size_t size = b[at + 4] | (b[at + 5] << 8) | (b[at + 6] << 16) | (static_cast<size_t>(b[at + 7]) << 24);
    if (std::string(b.begin() + static_cast<long>(at), b.begin() + static_cast<long>(at) + 4) == "data") {
      int peak = 0;
      for (size_t i = at + 8; i + 1 < std::min(b.size(), at + 8 + size); i += 2)
        peak = std::max(peak, std::abs(static_cast<int>(static_cast<int16_t>(b[i] | (b[i + 1] << 8)))));
      return peak;
    }
    at += 8 + size + (size & 1);
  }
  return -1;
}

TEST(AudioRecording, WaveBackendRecordsAPlayedClip) {
  const std::string file =
      (std::filesystem::temp_directory_path() / ("fd_record_" + std::to_string(getpid()) + ".wav")).string();
  {
    engine::Engine e;
    audiotest::register_once();
    engine::AudioDevice& device = engine::install_audio(e, {.headless = true, .record_file = file});
    if (device.is_null()) GTEST_SKIP() << "OpenAL Soft's wave backend is not available here";
    auto& clip = e.assets().add(audiotest::tone("beep", 0.4f));
    auto& s = e.load_empty_scene().create_object("speaker").add<engine::AudioSource>();
    s.clip = &clip;
    s.play();
    // The recorder mixes in real time, so real time has to pass.
    for (int i = 0; i < 36; ++i) {
      e.step(1.f / 60.f);
      std::this_thread::sleep_for(std::chrono::milliseconds(1000 / 60));
    }
  }  // the engine closes the device, which finishes the file
  ASSERT_TRUE(std::filesystem::exists(file));
  EXPECT_GT(peak_of(file), 1000) << file;
  std::filesystem::remove(file);
}

// A scene's clip comes from its file with its length only; the device reads
// the samples when it first plays, and hands them to the driver, keeping none.
TEST(AudioRecording, AClipReadAtItsFirstPlayIsRecordedAndItsSamplesLetGo) {
  namespace fs = std::filesystem;
  const std::string tag = std::to_string(getpid());
  const std::string file = (fs::temp_directory_path() / ("fd_record_later_" + tag + ".wav")).string();
  const std::string sound = (fs::temp_directory_path() / ("fd_beep_" + tag + ".wav")).string();
  const auto beep = audiotest::tone("beep", 0.4f);
  std::vector<uint8_t> data;
  for (int16_t v : beep->samples) audiotest::put16(data, static_cast<uint16_t>(v));
  audiotest::write_file(sound, audiotest::wav_bytes(1, 1, beep->sample_rate, 16, data));
  {
    engine::Engine e;
    audiotest::register_once();
    engine::AudioDevice& device = engine::install_audio(e, {.headless = true, .record_file = file});
    if (device.is_null()) GTEST_SKIP() << "OpenAL Soft's wave backend is not available here";
    auto& clip = e.assets().add(engine::load_wav_file(sound, "beep", true));
    ASSERT_TRUE(clip.samples.empty());
    auto& s = e.load_empty_scene().create_object("speaker").add<engine::AudioSource>();
    s.clip = &clip;
    s.play();
    EXPECT_TRUE(s.is_playing());
    EXPECT_TRUE(clip.samples.empty()) << "the driver has them";
    for (int i = 0; i < 36; ++i) {
      e.step(1.f / 60.f);
      std::this_thread::sleep_for(std::chrono::milliseconds(1000 / 60));
    }
  }
  EXPECT_GT(peak_of(file), 1000) << file;
  fs::remove(file);
  fs::remove(sound);
}

// The recorder's settings go in a private folder that is gone once the device
// has read them: a file planted at a guessable name is never written through.
TEST(AudioRecording, SettingsStayPrivateAndAreRemoved) {
  namespace fs = std::filesystem;
  const fs::path temp = fs::temp_directory_path();
  const fs::path victim = temp / ("fd_victim_" + std::to_string(getpid()));
  const fs::path planted = temp / ("first-day-openal-" + std::to_string(getpid()) + ".conf");
  std::ofstream(victim) << "keep";
  fs::remove(planted);
  fs::create_symlink(victim, planted);
  const std::string file = (temp / ("fd_record_private_" + std::to_string(getpid()) + ".wav")).string();
  std::string settings;
  {
    engine::Engine e;
    audiotest::register_once();
    ASSERT_TRUE(engine::prepare_wave_recording(file));
    settings = std::getenv("ALSOFT_CONF");
    EXPECT_EQ(fs::status(fs::path(settings).parent_path()).permissions() & fs::perms::all, fs::perms::owner_all);
    engine::install_audio(e, {.headless = true, .record_file = file});
    const fs::path used = std::getenv("ALSOFT_CONF");
    EXPECT_NE(used.parent_path(), temp) << "not in the shared temporary folder itself";
    EXPECT_FALSE(fs::exists(used)) << "the device has read its settings";
    EXPECT_FALSE(fs::exists(used.parent_path()));
    EXPECT_FALSE(fs::exists(settings));
  }
  std::ifstream in(victim);
  const std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(kept, "keep");
  fs::remove(planted);
  fs::remove(victim);
  fs::remove(file);
}

}  // namespace
