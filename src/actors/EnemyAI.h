// The monster's look-around: aims the vision cone along its own object every
// frame, sweeps between two look points every 4 s while the monster is calm,
// locks onto the player while it hunts, and sets the head-aim weights.
//
// Desktop twin "EnemyAI_PC" (desktop = true): identical behaviour.
#pragma once

#include "platform/core/component.h"
#include "platform/core/forward.h"
#include "platform/core/sequence.h"

namespace game {
class FieldOfView;
class sc_gerakan_monster;

class EnemyAI : public engine::Component {
 public:
  bool desktop = false;

  // Editor-set references.
  game::FieldOfView* fieldOfView = nullptr;
  engine::GameObject* target1 = nullptr;
  engine::GameObject* target2 = nullptr;
  engine::GameObject* player = nullptr;
  game::sc_gerakan_monster* sc_Gerakan_Monster = nullptr;
  engine::HeadAim* HeadAim_monster_lihat_cube_patrol = nullptr;
  engine::HeadAim* HeadAim_monster_lihat_player = nullptr;
  engine::HeadAim* HeadAim_monster_lihat_temen = nullptr;
  engine::GameObject* cube_ujung = nullptr;
  engine::GameObject* Cube_target_lihat_monster = nullptr;
  engine::Rig* sss = nullptr;

  // Runtime state.
  engine::GameObject* target = nullptr;  // starts at target1
  bool sekali = false;
  int id_kotak = 0;

  // Engine hooks.
  void awake() override;
  void update() override;

  void kepala_tolah_toleh();
  void kepala_ke_temen();
  void kepala_makan_player();
  engine::Sequence ganti_putaran();

  static void describe(engine::TypeBuilder<EnemyAI>& t);
};

}  // namespace game
