// A loaded sound: 16-bit PCM samples, interleaved when stereo.
//
// Clips come from assets/sounds/<name>.wav (PCM, 8 or 16 bit, mono or
// stereo); 8-bit files are widened to 16 bit on load so every backend sees
// one sample format.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/assets.h"

namespace engine {

class AudioClip : public Asset {
 public:
  int channels = 1;
  int sample_rate = 44100;
  std::vector<int16_t> samples;  // frames * channels

  size_t frames() const { return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0; }
  float length() const { return sample_rate > 0 ? static_cast<float>(frames()) / static_cast<float>(sample_rate) : 0.f; }
};

// Reads a WAV file. Throws AssetError naming the file and what is wrong.
std::unique_ptr<AudioClip> load_wav_file(const std::string& path, const std::string& name);
// Parses WAV bytes; `path` only names the source in error messages.
std::unique_ptr<AudioClip> parse_wav(const std::vector<uint8_t>& bytes, const std::string& path);

}  // namespace engine
