// Timed sequences: C++20 coroutines owned by a component.
//
//   engine::Sequence proses_buka() {
//     anim->set_int("aksi", 1);
//     co_await engine::wait(0.5f);     // scaled seconds
//     co_await engine::wait_real(1.0); // real seconds, running on through a pause
//     co_await engine::next_frame();
//     co_await proses_lain();          // runs another sequence to its end
//   }
//   start_sequence(proses_buka());
//
// A sequence runs at once up to its first wait (so a start call takes effect
// immediately), then the scene resumes it between frames. It ends when its
// body returns or when its owner's object is destroyed; time scale 0 freezes it,
// except a wait on the real clock.
#pragma once

#include "platform/core/coroutine.h"
#include <exception>
#include <utility>

namespace engine {

class Sequence {
 public:
  struct promise_type {
    double wait_seconds = 0.0;  // scaled seconds still to wait
    bool real_clock = false;    // counts wait_seconds on the real clock
    int wait_frames = 0;        // frames still to wait
    coro::coroutine_handle<promise_type> child;  // awaited sub-sequence, owned
    std::exception_ptr error;

    Sequence get_return_object() {
      return Sequence(coro::coroutine_handle<promise_type>::from_promise(*this));
    }
    coro::suspend_never initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }
  };
  using Handle = coro::coroutine_handle<promise_type>;

  Sequence() = default;
  explicit Sequence(Handle h) : handle_(h) {}
  Sequence(Sequence&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Sequence& operator=(Sequence&& o) noexcept {
    if (this != &o) {
      reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  ~Sequence() { reset(); }

  bool done() const;  // finished, or empty
  // Advances by one frame of `dt` scaled and `real_dt` real seconds: counts
  // down the innermost wait and resumes when it is over. Rethrows an error
  // raised in the body.
  void step(double dt, double real_dt);

  // Awaiting a sequence runs it to its end before the awaiting one goes on.
  bool await_ready() const noexcept { return done(); }
  void await_suspend(Handle parent) noexcept { parent.promise().child = std::exchange(handle_, {}); }
  void await_resume() const {
    if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
  }
  // The error a body raised before its first wait, if any.
  std::exception_ptr error() const { return handle_ ? handle_.promise().error : nullptr; }

 private:
  void reset();
  Handle handle_{};
};

struct WaitSeconds {
  double seconds;
  bool real_clock = false;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const noexcept {
    h.promise().wait_seconds = seconds;
    h.promise().real_clock = real_clock;
  }
  void await_resume() const noexcept {}
};

struct WaitFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const noexcept { h.promise().wait_frames = 1; }
  void await_resume() const noexcept {}
};

// Waits `seconds` of scaled time; wait(0) still waits until the next frame.
inline WaitSeconds wait(double seconds) { return {seconds, false}; }
// Waits `seconds` of real time, which runs on while the game is paused.
inline WaitSeconds wait_real(double seconds) { return {seconds, true}; }
inline WaitFrame next_frame() { return {}; }

}  // namespace engine
