/*
 * Feeds WAV bytes built in code to the parser and the file loader, then checks samples, lengths
 * and error texts. Most tests write a small file to the temporary folder, load it and remove it
 * again. Clips can also be loaded without samples, and then the file is read a second time on
 * demand, so that test changes the file between the two reads.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "audio_fixture.h"
#include "platform/audio/audio_clip.h"

namespace {

using audiotest::wav_bytes;

// The process id keeps test processes that run at the same time off each other's files; callers
// remove the file themselves.
std::string temp_path(const std::string& name) {
  return (std::filesystem::temp_directory_path() / ("fd_wav_" + std::to_string(::getpid()) + "_" + name)).string();
}

TEST(WavLoader, ReadsSixteenBitStereoAndWidensEightBit) {
  // 16-bit stereo: two frames.
  auto stereo = engine::parse_wav(wav_bytes(1, 2, 4, 16, {0x00, 0x80, 0xff, 0x7f, 0x01, 0x00, 0xff, 0xff}), "s.wav");
  EXPECT_EQ(stereo->channels, 2);
  EXPECT_EQ(stereo->frames(), 2u);
  EXPECT_FLOAT_EQ(stereo->length(), 0.5f);
  // Samples are little-endian and stay interleaved, left and right in turn: bytes 00 80 make
  // 0x8000, which is -32768. Eight bytes at four a frame give two frames, or 0.5 s at 4 Hz.
  EXPECT_EQ(stereo->samples, (std::vector<int16_t>{-32768, 32767, 1, -1}));
  // 8-bit mono: unsigned around 128.
  auto mono = engine::parse_wav(wav_bytes(1, 1, 2, 8, {128, 255, 0}), "m.wav");
  EXPECT_FLOAT_EQ(mono->length(), 1.5f);
  // Widening takes 128 off and multiplies by 256: 255 becomes 127 * 256 = 32512, and 0 becomes
  // -128 * 256 = -32768.
  EXPECT_EQ(mono->samples, (std::vector<int16_t>{0, 127 << 8, -32768}));
}

TEST(WavLoader, LoadsAClipFromAFileUnderItsName) {
  const std::string path = temp_path("ok.wav");
  audiotest::write_file(path, wav_bytes(1, 1, 8000, 16, std::vector<uint8_t>(16000, 0)));
  auto clip = engine::load_wav_file(path, "buka_pintu");
  EXPECT_EQ(clip->name, "buka_pintu");
  EXPECT_FLOAT_EQ(clip->length(), 1.f);
  std::filesystem::remove(path);
}

// A scene's clips are loaded with their length only and read their samples
// when they first play; the file changing under a clip is said, not played.
TEST(WavLoader, AClipLoadedForLaterKnowsItsLengthAndReadsItsSamplesWhenAsked) {
  const std::string path = temp_path("later.wav");
  const std::vector<uint8_t> data = {0x00, 0x80, 0xff, 0x7f, 0x01, 0x00, 0xff, 0xff};  // four 16-bit samples
  audiotest::write_file(path, wav_bytes(1, 1, 4, 16, data));
  // Decoded before the file is overwritten further down, as the reference for what the deferred
  // read must give.
  const auto whole = engine::load_wav_file(path, "whole");
  auto clip = engine::load_wav_file(path, "later", true);
  EXPECT_TRUE(clip->samples.empty());
  EXPECT_EQ(clip->frames(), 4u);
  EXPECT_FLOAT_EQ(clip->length(), 1.f);

  ASSERT_TRUE(clip->ensure_samples());
  EXPECT_EQ(clip->samples, whole->samples);
  clip->release_samples();
  EXPECT_TRUE(clip->samples.empty());
  EXPECT_FLOAT_EQ(clip->length(), 1.f) << "its length stays known without its samples";

  struct Case {
    const char* change;
    std::vector<uint8_t> bytes;
    const char* says;
  };
  // The clip remembers 4 frames at 4 Hz from its first load. Two data bytes are one 16-bit frame,
  // so the count differs; the second case keeps the same data and changes only the rate, which a
  // check of the frame count alone would let through.
  const Case cases[] = {
      {"shorter", wav_bytes(1, 1, 4, 16, {0, 0}), "1 frames at 4 Hz now, 4 at 4 Hz then"},
      {"another rate", wav_bytes(1, 1, 8, 16, data), "4 frames at 8 Hz now"},
      {"not a sound", {'h', 'i'}, "not a RIFF/WAVE file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    audiotest::write_file(path, c.bytes);
    try {
      clip->ensure_samples();
      ADD_FAILURE() << "read samples that are not the clip's";
    } catch (const engine::AssetError& e) {
      EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
    // A failed read must leave no samples behind, neither the wrong ones nor a part of them.
    EXPECT_TRUE(clip->samples.empty());
  }
  std::filesystem::remove(path);
  EXPECT_THROW(clip->ensure_samples(), engine::AssetError) << "the file is gone";

  // A clip made in code has nowhere to read its samples from again: it keeps them.
  auto made = audiotest::tone("made", 0.01f);
  made->release_samples();
  EXPECT_EQ(made->frames(), 80u);
}

TEST(WavLoader, ErrorsNameTheFileAndTheFault) {
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    const char* says;
  };
  std::vector<uint8_t> no_data = wav_bytes(1, 1, 8000, 16, {});
  // The RIFF header takes 12 bytes and the fmt chunk 24, so 36 keeps the format complete and drops
  // just the data chunk's 8-byte header.
  no_data.resize(36);  // cut off before the data chunk
  const Case cases[] = {
      {"text.wav", {'h', 'e', 'l', 'l', 'o'}, "not a RIFF/WAVE file"},
      {"float.wav", wav_bytes(3, 1, 8000, 32, {0, 0, 0, 0}), "compressed format 3"},
      {"deep.wav", wav_bytes(1, 1, 8000, 24, {0, 0, 0}), "24-bit"},
      {"surround.wav", wav_bytes(1, 6, 8000, 16, {}), "6 channels"},
      {"nodata.wav", no_data, "no data chunk"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = temp_path(c.name);
    audiotest::write_file(path, c.bytes);
    try {
      engine::load_wav_file(path, c.name);
      // A non-fatal failure, so the file is still removed and the remaining cases still run.
      ADD_FAILURE() << "loaded a bad file";
    } catch (const engine::AssetError& e) {
      EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
    std::filesystem::remove(path);
  }
  try {
    engine::load_wav_file("/nonexistent/suara_x.wav", "suara_x");
    ADD_FAILURE() << "loaded a missing file";
  } catch (const engine::AssetError& e) {
    EXPECT_NE(std::string(e.what()).find("/nonexistent/suara_x.wav"), std::string::npos) << e.what();
  }
}

TEST(WavLoader, ShippedSoundsLoadThroughTheAssetLibrary) {
  engine::Engine e;
  e.assets().set_root(std::string(FD_SOURCE_DIR) + "/assets");
  engine::install_audio(e, {});
  int loaded = 0;
  for (const auto& f : std::filesystem::directory_iterator(e.assets().root() + "/sounds")) {
    if (f.path().extension() != ".wav") continue;
    SCOPED_TRACE(f.path().string());
    // Clips are asked for by file name without folder or extension, which the library resolves
    // under the root set above.
    EXPECT_GT(e.assets().get<engine::AudioClip>(f.path().stem().string()).length(), 0.f);
    ++loaded;
  }
  if (loaded == 0) GTEST_SKIP() << "no sounds generated yet";
}

}  // namespace
