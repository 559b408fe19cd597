// Placeholder bodies so the game links while RGBShiftEffect is being written.
#include "effects/RGBShiftEffect.h"

namespace game {

void RGBShiftEffect::update() {}
void RGBShiftEffect::on_render_image(engine::RenderTexture& /*source*/, engine::RenderTexture& /*destination*/) {}

}
