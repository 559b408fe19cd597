#include "effects/sc_psx_shader.h"

namespace game {

void sc_psx_shader::render_image(engine::EffectContext& context) { context.blit(material); }

}  // namespace game
