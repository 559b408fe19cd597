// A loading screen: loads the touch game scene in the background, shows the
// progress in a label and lets the game scene take over at 90 %.
#pragma once

#include "platform/core/component.h"
#include "platform/core/forward.h"
#include "platform/core/sequence.h"

namespace game {

class LoadAsyncScene : public engine::Component {
 public:
  engine::Label* m_Text = nullptr;
  bool sapi = false;  // set by the continue button; nothing reads it

  void awake() override;

  engine::Sequence LoadScene();
  void fungsi_tombol_lanjut();

  static void describe(engine::TypeBuilder<LoadAsyncScene>& t);
};

}  // namespace game
