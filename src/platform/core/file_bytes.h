// A whole file read in one call (pictures, fonts, sounds): a byte-by-byte
// copy through a stream iterator was a visible share of the game's start.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The file's bytes, or nothing when it is not a regular file or cannot be read.
std::optional<std::vector<uint8_t>> read_file_bytes(const std::string& path);

}  // namespace engine
