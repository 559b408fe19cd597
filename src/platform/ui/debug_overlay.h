// Marks a UI group as the debug overlay: diagnostic labels that the game keeps
// writing but a player never sees. It is shown only when the setting
// "debug_hud" is "1" (the command line's --debug-hud).
#pragma once

#include "platform/core/component.h"

namespace engine {

class DebugOverlay : public Component {
 public:
  void awake() override;

  template <class Table>
  static void describe(Table&) {}
};

}  // namespace engine
