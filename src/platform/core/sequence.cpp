#include "platform/core/sequence.h"

namespace engine {

static void destroy_chain(Sequence::Handle h) {
  while (h) {
    auto child = std::exchange(h.promise().child, {});
    h.destroy();
    h = child;
  }
}

void Sequence::reset() {
  destroy_chain(std::exchange(handle_, {}));
}

bool Sequence::done() const { return !handle_ || handle_.done(); }

void Sequence::step(double dt, double real_dt) {
  if (done()) return;
  // Find the innermost running sequence: only it is waiting.
  Handle parent{};
  Handle h = handle_;
  while (h.promise().child) {
    parent = h;
    h = h.promise().child;
  }
  auto& p = h.promise();
  if (dt <= 0 && !p.real_clock) return;  // a stopped game clock freezes the rest
  if (p.wait_frames > 0) {
    if (--p.wait_frames > 0) return;
  } else {
    p.wait_seconds -= p.real_clock ? real_dt : dt;
    if (p.wait_seconds > 1e-9) return;
  }
  p.wait_seconds = 0;
  p.real_clock = false;
  h.resume();
  // A finished sub-sequence hands control back to its parent in the same frame.
  while (h.done()) {
    if (auto error = h.promise().error) {
      reset();
      std::rethrow_exception(error);
    }
    if (!parent) return;
    parent.promise().child = {};
    h.destroy();
    h = parent;
    parent = {};
    for (Handle up = handle_; up && up != h; up = up.promise().child) parent = up;
    h.resume();
  }
}

}  // namespace engine
