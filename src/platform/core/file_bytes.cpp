/*
 * Opens the file at its end, so the position gives its size, then fills a buffer of that size in
 * one read.
 */
#include "platform/core/file_bytes.h"

#include <filesystem>
#include <fstream>

namespace engine {

std::optional<std::vector<uint8_t>> read_file_bytes(const std::string& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;  // a folder opens, but has no size
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return std::nullopt;
  const std::streamoff size = in.tellg();
  if (size < 0) return std::nullopt;
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  in.seekg(0);
  // An empty file gives an empty vector; a short read gives nothing.
  if (size > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), size)) return std::nullopt;
  return bytes;
}

}  // namespace engine
