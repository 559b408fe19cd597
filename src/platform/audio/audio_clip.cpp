/*
 * Decodes PCM WAV data into 16-bit clips and lets a clip drop its samples and read them back
 * later. load_wav_file() reads the bytes, parse_wav() checks and decodes them, and the stored path
 * is what allows a later reload. ensure_samples() goes through the same parser and accepts the
 * result only if format and length still match. Failures are thrown as AssetError.
 */
#include "platform/audio/audio_clip.h"

#include "platform/core/file_bytes.h"

namespace engine {

namespace {

// WAV numbers are little-endian. The top byte is widened to unsigned first, because shifting a
// byte of 128 or more by 24 would not fit an int.
uint32_t read_u32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
uint16_t read_u16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

[[noreturn]] void fail(const std::string& path, const std::string& why) {
  throw AssetError("sound '" + path + "': " + why);
}

}  // namespace

std::unique_ptr<AudioClip> parse_wav(const std::vector<uint8_t>& bytes, const std::string& path, bool with_samples) {
  const size_t n = bytes.size();
  if (n < 12 || std::string(bytes.begin(), bytes.begin() + 4) != "RIFF" ||
      std::string(bytes.begin() + 8, bytes.begin() + 12) != "WAVE")
    fail(path, "not a RIFF/WAVE file");

  int format = 0, channels = 0, rate = 0, bits = 0;
  const uint8_t* data = nullptr;
  size_t data_size = 0;
  // Walks the chunks in file order; each needs its 8-byte header of id and size inside the file.
  for (size_t at = 12; at + 8 <= n;) {
    const std::string id(bytes.begin() + static_cast<long>(at), bytes.begin() + static_cast<long>(at) + 4);
    const size_t size = read_u32(&bytes[at + 4]);
    const size_t body = at + 8;
    // Compared with the bytes left, not as body + size, so a huge size cannot wrap around. The
    // loop condition keeps body at or below n.
    if (size > n - body) {
      // Some writers leave a too-large size on the last chunk; take what is there.
      if (id != "data") fail(path, "chunk '" + id + "' runs past the end of the file");
    }
    const size_t avail = std::min(size, n - body);
    if (id == "fmt ") {
      if (avail < 16) fail(path, "format chunk is too short");
      format = read_u16(&bytes[body]);
      channels = read_u16(&bytes[body + 2]);
      rate = static_cast<int>(read_u32(&bytes[body + 4]));
      bits = read_u16(&bytes[body + 14]);
    } else if (id == "data") {
      data = bytes.data() + body;
      data_size = avail;
    }
    // A 5-byte chunk at 12 has its body at 20, and the next chunk starts at 26.
    at = body + avail + (avail & 1);  // chunks are padded to even sizes
  }
  if (format == 0) fail(path, "no format chunk");
  if (format != 1) fail(path, "compressed format " + std::to_string(format) + " (only PCM is read)");
  if (channels != 1 && channels != 2) fail(path, std::to_string(channels) + " channels (only mono or stereo)");
  if (bits != 8 && bits != 16) fail(path, std::to_string(bits) + "-bit samples (only 8 or 16 bit)");
  if (rate <= 0) fail(path, "sample rate " + std::to_string(rate));
  if (!data) fail(path, "no data chunk");

  auto clip = std::make_unique<AudioClip>();
  clip->channels = channels;
  clip->sample_rate = rate;
  const size_t frame_bytes = static_cast<size_t>(channels) * (bits / 8);
  // Whole frames only: 10 bytes of 16-bit stereo, at 4 bytes a frame, count as 2 frames and the
  // rest is dropped.
  clip->file_frames = data_size / frame_bytes;
  if (!with_samples) return clip;
  const size_t count = clip->file_frames * channels;
  clip->samples.resize(count);
  // 8-bit WAV samples are unsigned with silence at 128, so 0 becomes -32768, 128 becomes 0 and 255
  // becomes 32512.
  for (size_t i = 0; i < count; ++i)
    clip->samples[i] = bits == 16 ? static_cast<int16_t>(read_u16(data + 2 * i))
                                  : static_cast<int16_t>((static_cast<int>(data[i]) - 128) << 8);
  return clip;
}

std::unique_ptr<AudioClip> load_wav_file(const std::string& path, const std::string& name, bool samples_later) {
  const auto bytes = read_file_bytes(path);
  if (!bytes) throw AssetError("sound '" + name + "': cannot open " + path);
  auto clip = parse_wav(*bytes, path, !samples_later);
  clip->name = name;
  clip->file = path;
  return clip;
}

bool AudioClip::ensure_samples() const {
  if (!samples.empty()) return true;
  if (file.empty() || file_frames == 0) return false;
  const auto bytes = read_file_bytes(file);
  if (!bytes) fail(file, "cannot be read again");
  auto again = parse_wav(*bytes, file);
  // Play clocks run on the length taken at load, so a file changed since then is refused.
  if (again->channels != channels || again->sample_rate != sample_rate || again->file_frames != file_frames)
    fail(file, "is not the sound it was when loaded (" + std::to_string(again->file_frames) + " frames at " +
                   std::to_string(again->sample_rate) + " Hz now, " + std::to_string(file_frames) + " at " +
                   std::to_string(sample_rate) + " Hz then)");
  samples = std::move(again->samples);
  return true;
}

// Swapping with an empty vector gives the memory back, whereas clear() would keep the capacity. A
// clip without a file keeps its samples, as they could not be read again.
void AudioClip::release_samples() const {
  if (!file.empty()) std::vector<int16_t>().swap(samples);
}

}  // namespace engine
