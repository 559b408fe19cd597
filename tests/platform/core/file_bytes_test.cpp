// Whole files read in one call: every byte as written, an empty file as no
// bytes, and nothing for a file that cannot be read.
#include "platform/core/file_bytes.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

TEST(FileBytes, GivesEveryByteOrNothing) {
  const fs::path dir = fs::temp_directory_path() / ("fd_file_bytes_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::string binary(70000, '\0');  // longer than a stream's buffer, with zeros and high bytes
  for (size_t i = 0; i < binary.size(); ++i) binary[i] = static_cast<char>(i * 7 % 256);
  for (const std::string& text : {std::string(), std::string("RIFF"), binary}) {
    const fs::path file = dir / "f.bin";
    std::ofstream(file, std::ios::binary) << text;
    const auto bytes = engine::read_file_bytes(file.string());
    ASSERT_TRUE(bytes.has_value()) << text.size() << " bytes";
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), text);
  }
  EXPECT_FALSE(engine::read_file_bytes((dir / "missing.bin").string()).has_value());
  EXPECT_FALSE(engine::read_file_bytes(dir.string()).has_value());  // a folder is no file
  fs::remove_all(dir);
}

}  // namespace
