/*
 * While nengok is on, each update turns the body part of the way toward the target.
 * melihat_target() sets target and rate and starts the turning; stop_melihat_target() and
 * bisa_gerak_lg() end it, the latter also resetting the view's pitch limits.
 */
#include "player/sc_player_melihat_target.h"

#include "platform/core/engine.h"
#include "platform/core/type_registry.h"
#include "platform/render/camera.h"
#include "player/FirstPersonController.h"
#include "player/sc_rayacast.h"

namespace game {

void sc_player_melihat_target::update() {
  if (!nengok || !target) return;
  engine::Vec3 d = target->transform().position() - transform().position();
  // Dropping the height difference keeps the body upright when the target is higher or lower.
  d.y = 0.f;
  if (glm::length(d) <= 0.f) return;  // straight above or below: no way to turn
  const engine::Quat goal = engine::look_rotation(d, engine::kUp);
  // The share is taken of what remains, hence the easing; the clamp prevents overshoot when a long
  // frame makes delta * speed exceed 1.
  transform().set_rotation(engine::slerp_clamped(transform().rotation(), goal, time().delta * speed_nengok));
}

// A null target is accepted: update() then idles with nengok still on.
void sc_player_melihat_target::melihat_target(engine::GameObject* targetnya, float kec_speed) {
  target = targetnya;
  speed_nengok = kec_speed;
  nengok = true;
}

void sc_player_melihat_target::stop_melihat_target() { nengok = false; }

void sc_player_melihat_target::bisa_gerak_lg() {
  nengok = false;
  // The turning has already stopped by here, so it ends even without a desktop controller.
  if (!personController) return;
  personController->TopClamp = 55.f;
  personController->BottomClamp = -55.f;
}

void sc_player_melihat_target::describe(engine::TypeBuilder<sc_player_melihat_target>& t) {
  t.field("target", &sc_player_melihat_target::target);
  t.field("cam", &sc_player_melihat_target::cam);
  t.field("personController", &sc_player_melihat_target::personController);
  t.field("sc_Raycast", &sc_player_melihat_target::sc_Raycast);
  t.field("nengok", &sc_player_melihat_target::nengok);
  t.field("speed_nengok", &sc_player_melihat_target::speed_nengok);
  t.method("stop_melihat_target", &sc_player_melihat_target::stop_melihat_target);
  t.method("bisa_gerak_lg", &sc_player_melihat_target::bisa_gerak_lg);
}

}  // namespace game
