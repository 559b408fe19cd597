// The GL API the renderer codes to: OpenGL ES 3.0 (WebGL2) on the web, desktop
// GL 3.3 core through epoxy natively. Code here uses only what both offer.
#pragma once

#include <string>

#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

namespace engine {

// The shader files start with desktop GLSL's version line; this swaps it for
// the one this GL compiles (GLSL ES 3.00 with default precisions on the web).
std::string with_glsl_version_line(const std::string& source);

}  // namespace engine
