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

}  // namespace
