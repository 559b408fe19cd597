// Makes its object's rectangle take pointers and hands each pointer's down,
// drag and up to the PointerHandler components on the same object. The pointer
// that went down keeps dragging this area until it is released, wherever it goes.
#pragma once

#include "platform/core/component.h"
#include "platform/ui/pointer.h"

namespace engine {

class PointerArea : public Component {
 public:
  void pointer_down(const PointerEvent& e);
  void drag(const PointerEvent& e);
  void pointer_up(const PointerEvent& e);

 private:
  template <class F>
  void each_handler(F&& f);
};

}  // namespace engine
