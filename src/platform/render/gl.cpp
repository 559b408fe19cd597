/*
 * Gives shader text the opening lines that the GL of this build expects, leaving the rest
 * unchanged.
 */
#include "platform/render/gl.h"

namespace engine {

std::string with_glsl_version_line(const std::string& source) {
#ifdef __EMSCRIPTEN__
  const char* version =
      "#version 300 es\n"
      "precision highp float;\n"
      "precision highp int;\n"
      "precision highp sampler2D;\n"
      "precision highp sampler2DArray;\n"
      "precision highp sampler2DShadow;\n"
      "precision highp sampler2DArrayShadow;\n"
      "precision highp sampler3D;\n"
      "precision highp samplerCube;\n";
#else
  const char* version = "#version 330 core\n";
#endif
  std::string body = source;
  // Matches only at the very first character; text without a version line is kept whole, and a
  // lone version line with no newline leaves an empty body.
  if (body.rfind("#version", 0) == 0) {
    const size_t end = body.find('\n');
    body.erase(0, end == std::string::npos ? body.size() : end + 1);
  }
  return version + body;
}

}  // namespace engine
