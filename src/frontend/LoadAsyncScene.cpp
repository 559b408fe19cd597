#include "frontend/LoadAsyncScene.h"

#include <memory>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/number_text.h"
#include "platform/ui/label.h"
#include "shared/edition.h"

namespace game {
namespace {

// The shortest decimal that reads back as the same number ("0", "90", "45.5").
std::string shortest(float value) {
  return engine::shortest_float_text(value);
}

}  // namespace

void LoadAsyncScene::awake() { start_sequence(LoadScene()); }

engine::Sequence LoadAsyncScene::LoadScene() {
  co_await engine::next_frame();
  std::shared_ptr<engine::AsyncLoad> load = engine().load_scene_async(scenes_of(Edition::touch).game);
  load->allow_activation = false;  // held back until the load is far enough
  engine().log("Pro :" + shortest(load->progress()));
  // When the game scene takes over, this object goes with the old scene and
  // the sequence ends with it.
  while (!load->done()) {
    if (m_Text) m_Text->text = "Loading progress: " + shortest(load->progress() * 100.f) + "%";
    if (load->progress() >= 0.9f) load->allow_activation = true;
    co_await engine::next_frame();
  }
}

void LoadAsyncScene::fungsi_tombol_lanjut() { sapi = true; }

}  // namespace game
