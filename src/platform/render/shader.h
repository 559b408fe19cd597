// A shader program asset: GLSL text read from assets/shaders/<name>.frag and,
// when present, <name>.vert. Mesh materials without their own vertex stage use
// lit.vert; full-screen effects use copy.vert (one triangle over the screen). Only text
// is held here, so scenes resolve shaders without a GL context.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/assets.h"

namespace engine {

class Shader : public Asset {
 public:
  std::string fragment_source;
  std::string vertex_source;  // empty: the renderer's default for the use
  std::string path;           // file the fragment stage came from (messages)

  // Reads the stage files under `folder` (assets/shaders). Throws AssetError.
  static std::unique_ptr<Shader> load(const std::string& folder, const std::string& name);
};

}  // namespace engine
