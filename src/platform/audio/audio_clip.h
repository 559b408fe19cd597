// A loaded sound: 16-bit PCM samples, interleaved when stereo.
//
// Clips come from assets/sounds/<name>.wav (PCM, 8 or 16 bit, mono or
// stereo); 8-bit files are widened to 16 bit on load so every backend sees
// one sample format. A scene's clips are loaded with their length only: the
// sound device reads the samples when a clip first plays, hands them to the
// driver and lets them go, so the null device never holds any and the real
// one holds each played clip once.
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
  // frames * channels; empty while they wait in `file` (mutable: the device
  // reads and frees them through a const clip)
  mutable std::vector<int16_t> samples;
  std::string file;        // where the samples can be read again, or empty
  size_t file_frames = 0;  // the file's length while its samples are not in memory

  size_t frames() const {
    if (samples.empty()) return file.empty() ? 0 : file_frames;
    return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0;
  }
  float length() const { return sample_rate > 0 ? static_cast<float>(frames()) / static_cast<float>(sample_rate) : 0.f; }

  // Makes sure the samples are in memory, reading `file` if they are not;
  // false for a clip with no samples and no file. Throws AssetError naming
  // the file when it cannot be read or no longer holds the same sound.
  bool ensure_samples() const;
  // Frees the samples when they can be read again from `file`.
  void release_samples() const;
};

// Reads a WAV file; with `samples_later` only its format and length, the
// samples read when it first plays. Throws AssetError naming the file and
// what is wrong.
std::unique_ptr<AudioClip> load_wav_file(const std::string& path, const std::string& name, bool samples_later = false);
// Parses WAV bytes (without `with_samples`, only the format and length);
// `path` only names the source in error messages.
std::unique_ptr<AudioClip> parse_wav(const std::vector<uint8_t>& bytes, const std::string& path,
                                     bool with_samples = true);

}  // namespace engine
