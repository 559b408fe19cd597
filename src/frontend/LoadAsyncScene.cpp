// Placeholder bodies so the game links while LoadAsyncScene is being written.
#include "frontend/LoadAsyncScene.h"

namespace game {

void LoadAsyncScene::awake() {}
engine::Sequence LoadAsyncScene::LoadScene() { co_return; }
void LoadAsyncScene::fungsi_tombol_lanjut() {}

}
