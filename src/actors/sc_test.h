// A sweep rotator for scenes: swings an object right until its trigger meets
// "Cube_batas_1", pauses 1 s, swings left until "Cube_batas_2", and so on.
#pragma once

#include "platform/core/component.h"
#include "platform/core/forward.h"
#include "platform/core/sequence.h"

namespace game {

class sc_test : public engine::Component {
 public:
  bool putar_ke_kanan = false;
  bool putar_ke_kiri = false;
  bool berputar = false;
  engine::GameObject* yg_muter = nullptr;

  void awake() override;
  void update() override;
  void on_trigger_enter(engine::Collider& other) override;

  engine::Sequence ganti_putaran(int id);

  static void describe(engine::TypeBuilder<sc_test>& t);
};

}  // namespace game
