// Placeholder bodies so the game links while sc_psx_shader is being written.
#include "effects/sc_psx_shader.h"

namespace game {

void sc_psx_shader::on_render_image(engine::RenderTexture& /*source*/, engine::RenderTexture& /*destination*/) {}

}
