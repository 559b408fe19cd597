/*
 * Loads a shader's stages as plain text, requiring the fragment file and treating the vertex file
 * as optional.
 */
#include "platform/render/shader.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {

namespace {
// Binary mode keeps the bytes as they are; a file that cannot be opened yields an empty string.
std::string read_text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}
}  // namespace

std::unique_ptr<Shader> Shader::load(const std::string& folder, const std::string& name) {
  const std::string frag = folder + "/" + name + ".frag";
  const std::string vert = folder + "/" + name + ".vert";
  // Makes the file checks return false instead of throwing filesystem errors.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(frag, ec))
    throw AssetError("shader '" + name + "': no file " + frag);
  auto s = std::make_unique<Shader>();
  s->name = name;
  s->path = frag;
  s->fragment_source = read_text(frag);
  if (std::filesystem::is_regular_file(vert, ec)) s->vertex_source = read_text(vert);
  return s;
}

}  // namespace engine
