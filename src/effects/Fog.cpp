// Placeholder bodies so the game links while Fog is being written.
#include "effects/Fog.h"

namespace game {

void Fog::awake() {}
void Fog::on_render_image(engine::RenderTexture& /*source*/, engine::RenderTexture& /*destination*/) {}

}
