// Shared pieces of the audio tests: WAV bytes made in code, clips of a known
// length, and an engine with the null device installed.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/register.h"
#include "platform/core/engine.h"
#include "platform/core/type_registry.h"

namespace audiotest {

inline void put16(std::vector<uint8_t>& b, uint32_t v) {
  b.push_back(v & 0xff);
  b.push_back((v >> 8) & 0xff);
}
inline void put32(std::vector<uint8_t>& b, uint32_t v) {
  put16(b, v & 0xffff);
  put16(b, v >> 16);
}

// A RIFF/WAVE file with one fmt and one data chunk.
inline std::vector<uint8_t> wav_bytes(int format, int channels, int rate, int bits, const std::vector<uint8_t>& data) {
  std::vector<uint8_t> b = {'R', 'I', 'F', 'F'};
  put32(b, static_cast<uint32_t>(36 + data.size()));
  for (char c : std::string("WAVEfmt ")) b.push_back(static_cast<uint8_t>(c));
  put32(b, 16);
  put16(b, static_cast<uint32_t>(format));
  put16(b, static_cast<uint32_t>(channels));
  put32(b, static_cast<uint32_t>(rate));
  put32(b, static_cast<uint32_t>(rate * channels * bits / 8));
  put16(b, static_cast<uint32_t>(channels * bits / 8));
  put16(b, static_cast<uint32_t>(bits));
  for (char c : std::string("data")) b.push_back(static_cast<uint8_t>(c));
  put32(b, static_cast<uint32_t>(data.size()));
  b.insert(b.end(), data.begin(), data.end());
  return b;
}

inline void write_file(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
}

// A mono sine tone of `seconds` at 8 kHz.
inline std::unique_ptr<engine::AudioClip> tone(const std::string& name, float seconds, float hz = 440.f) {
  auto clip = std::make_unique<engine::AudioClip>();
  clip->name = name;
  clip->sample_rate = 8000;
  const int n = static_cast<int>(seconds * 8000.f);
  for (int i = 0; i < n; ++i)
    clip->samples.push_back(static_cast<int16_t>(12000.f * std::sin(6.2831853f * hz * static_cast<float>(i) / 8000.f)));
  return clip;
}

// Once per process: registering a name again frees its old type entry while
// components made earlier still point at it.
inline void register_once() {
  static const bool registered = [] {
    engine::register_audio_components(engine::component_registry());
    return true;
  }();
  (void)registered;
}

class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    register_once();
    engine::install_audio(e, {});
    scene = &e.load_empty_scene();
    one_second = &e.assets().add(tone("one_second", 1.f));
    half_second = &e.assets().add(tone("half_second", 0.5f));
  }
  engine::AudioSource& source_on(const std::string& name, bool active = true) {
    auto& o = scene->create_object(name);
    o.set_active(active);
    auto& s = o.add<engine::AudioSource>();
    s.clip = one_second;
    return s;
  }
  // Steps whole frames of 1/100 s, so times add up exactly enough.
  void run(float seconds) {
    for (int i = 0, n = static_cast<int>(std::lround(seconds * 100.f)); i < n; ++i) e.step(0.01f);
  }

  engine::Engine e;
  engine::Scene* scene = nullptr;
  engine::AudioClip* one_second = nullptr;
  engine::AudioClip* half_second = nullptr;
};

}  // namespace audiotest
