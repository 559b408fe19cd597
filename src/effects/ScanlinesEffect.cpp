// Placeholder bodies so the game links while ScanlinesEffect is being written.
#include "effects/ScanlinesEffect.h"

namespace game {

void ScanlinesEffect::update() {}
void ScanlinesEffect::on_render_image(engine::RenderTexture& /*source*/, engine::RenderTexture& /*destination*/) {}

}
