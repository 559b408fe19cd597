// The look-around: aims the vision cone, sweeps between two look points while
// the monster is calm and locks onto the player while it hunts.
#include "actors/EnemyAI.h"

#include "actors/FieldOfView.h"
#include "actors/actor_calls.h"
#include "actors/sc_gerakan_monster.h"
#include "actors/turning.h"
#include "platform/anim/head_aim.h"
#include "platform/anim/rig.h"
#include "platform/core/engine.h"
#include "platform/core/type_registry.h"

namespace game {

namespace {
// Scaled by the frame time in update(): a frame of 1/60 s passes about 0.0083 to
// turn_flat_towards().
constexpr float kTurnRate = 0.5f;
constexpr double kSweepStep = 4.0;
// The monster's own sweep object; the tip point and the rig belong to it alone.
constexpr const char* kMonsterSweep = "Enemy1";
}  // namespace

void EnemyAI::awake() {
  aktor::set_weight(HeadAim_monster_lihat_temen, 0.f);
  target = target1;
}

void EnemyAI::update() {
  if (fieldOfView) {
    // The cone casts its rays in late_update(), so it uses this aim in the same frame. The
    // direction is read before the turn at the end of update(), so the cone trails that turn by
    // one frame.
    fieldOfView->SetOrigin(transform().position());
    fieldOfView->SetDirection(transform().forward());
  }
  if (object().name() == kMonsterSweep && Cube_target_lihat_monster && cube_ujung)
    Cube_target_lihat_monster->transform().set_position(cube_ujung->transform().position());
  // sekali is true while a calm step waits, which keeps a second one from starting every frame.
  if (!sekali) start_sequence(ganti_putaran());
  if (target) turn_flat_towards(transform(), target->transform().position(), time().delta * kTurnRate);
}

// Clearing sekali makes the next update() start a new step, which then picks the target again.
void EnemyAI::kepala_tolah_toleh() {
  target = target1;
  sekali = false;
}

// ganti_putaran() does not write the temen weight, so the 1 set here outlasts its steps, while the
// other two weights are set again by the next step.
void EnemyAI::kepala_ke_temen() {
  aktor::set_weight(HeadAim_monster_lihat_cube_patrol, 0.f);
  aktor::set_weight(HeadAim_monster_lihat_player, 0.f);
  aktor::set_weight(HeadAim_monster_lihat_temen, 1.f);
}

void EnemyAI::kepala_makan_player() {
  aktor::set_weight(HeadAim_monster_lihat_cube_patrol, 0.f);
  aktor::set_weight(HeadAim_monster_lihat_player, 0.f);
  aktor::set_weight(HeadAim_monster_lihat_temen, 0.f);
}

engine::Sequence EnemyAI::ganti_putaran() {
  const bool hunting = sc_Gerakan_Monster && sc_Gerakan_Monster->menemukan_player;
  if (!hunting) {
    // Set before the wait, or update() would start another step on the next frame.
    sekali = true;
    ++id_kotak;
    // The count is raised first, so from 0 the first step gives 1 and target2, the second gives 2
    // and target1.
    target = id_kotak % 2 == 0 ? target1 : target2;
    aktor::set_weight(HeadAim_monster_lihat_cube_patrol, 1.f);
    aktor::set_weight(HeadAim_monster_lihat_player, 0.f);
    // menemukan_player is read only at the start of a step, so a hunt that begins during this wait
    // is taken up by a later step.
    co_await engine::wait(kSweepStep);
    sekali = false;
    co_return;
  }
  // Hunting: no wait, so a new step runs every frame and keeps the look on the player.
  aktor::set_weight(HeadAim_monster_lihat_cube_patrol, 0.f);
  if (sc_Gerakan_Monster->player_hidup) {
    aktor::set_weight(HeadAim_monster_lihat_player, 1.f);
  } else {
    aktor::set_weight(HeadAim_monster_lihat_player, 0.f);
    // Nothing in this class raises the rig weight again.
    if (object().name() == kMonsterSweep && sss) sss->weight = 0.f;
  }
  // Set even when player_hidup is false, so the body keeps turning to the player; a null player
  // just stops the turning.
  target = player;
}

void EnemyAI::describe(engine::TypeBuilder<EnemyAI>& t) {
  t.field("fieldOfView", &EnemyAI::fieldOfView);
  t.field("target1", &EnemyAI::target1);
  t.field("target2", &EnemyAI::target2);
  t.field("player", &EnemyAI::player);
  t.field("sc_Gerakan_Monster", &EnemyAI::sc_Gerakan_Monster);
  t.field("HeadAim_monster_lihat_cube_patrol", &EnemyAI::HeadAim_monster_lihat_cube_patrol);
  t.field("HeadAim_monster_lihat_player", &EnemyAI::HeadAim_monster_lihat_player);
  t.field("HeadAim_monster_lihat_temen", &EnemyAI::HeadAim_monster_lihat_temen);
  t.field("cube_ujung", &EnemyAI::cube_ujung);
  t.field("Cube_target_lihat_monster", &EnemyAI::Cube_target_lihat_monster);
  t.field("sss", &EnemyAI::sss);
  t.field("sekali", &EnemyAI::sekali);
  t.field("id_kotak", &EnemyAI::id_kotak);
}

}  // namespace game
