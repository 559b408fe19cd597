// The sweep rotator: half a degree per frame one way until its trigger meets a
// bound, a pause of 1 s, then the other way.
#include "actors/sc_test.h"

#include "platform/core/engine.h"
#include "platform/core/type_registry.h"
#include "platform/physics/collider.h"

namespace game {

namespace {
// Counted per frame, not per second: 60 frames a second give 30 degrees a second, 30 frames give
// 15.
constexpr float kDegreesPerFrame = 0.5f;
}

void sc_test::awake() {
  berputar = true;
  putar_ke_kanan = true;
}

void sc_test::update() {
  // ganti_putaran makes its pause by clearing berputar, which stops the turning here.
  if (!berputar || !yg_muter) return;
  if (putar_ke_kanan) yg_muter->transform().rotate(engine::Vec3(0.f, kDegreesPerFrame, 0.f));
  if (putar_ke_kiri) yg_muter->transform().rotate(engine::Vec3(0.f, -kDegreesPerFrame, 0.f));
}

void sc_test::on_trigger_enter(engine::Collider& other) {
  const std::string& name = other.object().name();
  if (name == "Cube_batas_1") {
    engine().log("ADFAEAGFG");
    // Bound 1 asks for 2, the left turn, and bound 2 for 1, the right turn.
    start_sequence(ganti_putaran(2));
  }
  if (name == "Cube_batas_2") start_sequence(ganti_putaran(1));
}

engine::Sequence sc_test::ganti_putaran(int id) {
  engine().log("YYYY");
  // Cleared before the wait so the object rests for that second. Each branch then sets both
  // direction flags, so that only one is true; any other id would leave the rotation off.
  berputar = false;
  co_await engine::wait(1.0);
  if (id == 1) {
    putar_ke_kanan = true;
    putar_ke_kiri = false;
    berputar = true;
  } else if (id == 2) {
    putar_ke_kanan = false;
    putar_ke_kiri = true;
    berputar = true;
  }
}

void sc_test::describe(engine::TypeBuilder<sc_test>& t) {
  t.field("putar_ke_kanan", &sc_test::putar_ke_kanan);
  t.field("putar_ke_kiri", &sc_test::putar_ke_kiri);
  t.field("berputar", &sc_test::berputar);
  t.field("yg_muter", &sc_test::yg_muter);
}

}  // namespace game
