// Services: the engine's backends (input, window, audio device) and each
// scene's systems (physics, navigation, renderer) plug into the frame loop
// through these hooks. Engine::step() shows the order they run in.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/core/type_slot.h"

namespace engine {

class Service {
 public:
  virtual ~Service() = default;
  virtual void begin_frame() {}
  virtual void fixed_step(float /*dt*/) {}  // physics and triggers, before updates
  virtual void late_step(float /*dt*/) {}   // after late updates: animation, listener, agents
  virtual void render() {}
  virtual void end_frame() {}
};

class ServiceSet {
 public:
  template <class T>
  T& add(std::unique_ptr<T> service) {
    T& ref = *service;
    services_.push_back(std::move(service));
    forget_answers();  // the new service may be the answer to a type that had none
    return ref;
  }
  // The first service added that is a T. Found once by searching, then kept
  // in the type's slot until a service is added or removed.
  template <class T>
  T* find() const {
    const size_t slot = type_slot<T>();
    if (slot < answers_.size() && answers_[slot].known) return static_cast<T*>(answers_[slot].service);
    T* found = nullptr;
    for (const auto& s : services_)
      if ((found = dynamic_cast<T*>(s.get()))) break;
    if (slot >= answers_.size()) answers_.resize(slot + 1);
    answers_[slot] = {found, true};
    return found;
  }
  template <class T>
  T& get() const {
    if (auto* t = find<T>()) return *t;
    throw std::logic_error(std::string("service not installed: ") + typeid(T).name());
  }
  // Takes the first T out of the set and destroys it.
  template <class T>
  void remove() {
    for (auto it = services_.begin(); it != services_.end(); ++it)
      if (dynamic_cast<T*>(it->get())) {
        std::unique_ptr<Service> gone = std::move(*it);
        services_.erase(it);
        forget_answers();  // before it goes: its destructor may look up the others
        return;
      }
  }
  template <class F>
  void each(F&& f) const {
    for (size_t i = 0; i < services_.size(); ++i) f(*services_[i]);
  }
  void clear() {
    while (!services_.empty()) {  // last added goes first
      std::unique_ptr<Service> last = std::move(services_.back());
      services_.pop_back();
      forget_answers();  // before it goes: its destructor may look up the others
      last.reset();
    }
  }

 private:
  struct Answer {
    void* service = nullptr;  // a T* for the slot's type T
    bool known = false;
  };
  void forget_answers() const { answers_.assign(answers_.size(), Answer{}); }

  std::vector<std::unique_ptr<Service>> services_;
  mutable std::vector<Answer> answers_;  // by type_slot<T>()
};

}  // namespace engine
