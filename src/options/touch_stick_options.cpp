/*
 * Applies the stick's size and opacity settings to the object's scale and to the images in its
 * whole subtree. awake() records the original scale and alphas, and apply() multiplies those, not
 * the current values, so a second change does not build on the first.
 */
#include "options/touch_stick_options.h"

#include <functional>

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/type_registry.h"
#include "platform/settings/player_settings.h"
#include "platform/ui/image.h"

namespace game {

void TouchStickOptions::awake() {
  scale_ = transform().local_scale();
  // A std::function rather than a plain lambda, because it calls itself for the children. Images
  // added after awake() are not in the list.
  std::function<void(engine::GameObject&)> gather = [&](engine::GameObject& o) {
    for (auto* image : o.get_all<engine::Image>()) alphas_.push_back({image, image->color.a});
    for (auto* child : o.children()) gather(*child);
  };
  gather(object());
  apply();
}

void TouchStickOptions::update() { apply(); }

void TouchStickOptions::apply() {
  const auto* settings = engine().service<engine::PlayerSettings>();
  // Runs every frame, so an unchanged settings version ends it here.
  if (!settings || settings->version() == applied_version_) return;
  applied_version_ = settings->version();
  const float size = static_cast<float>(settings->number("touch_stick_size"));
  const float opacity = static_cast<float>(settings->number("touch_stick_opacity"));
  transform().set_local_scale({scale_.x * size, scale_.y * size, scale_.z});
  // An image's own transparency is kept in proportion: alpha 0.8 at opacity 0.5 gives 0.4.
  for (auto& [image, alpha] : alphas_) image->color.a = alpha * opacity;
}

void TouchStickOptions::describe(engine::TypeBuilder<TouchStickOptions>&) {}

}  // namespace game
