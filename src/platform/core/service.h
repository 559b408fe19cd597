// Services: the engine's backends (input, window, audio device) and each
// scene's systems (physics, navigation, renderer) plug into the frame loop
// through these hooks. Engine::step() shows the order they run in.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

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
    return ref;
  }
  template <class T>
  T* find() const {
    for (const auto& s : services_)
      if (auto* t = dynamic_cast<T*>(s.get())) return t;
    return nullptr;
  }
  template <class T>
  T& get() const {
    if (auto* t = find<T>()) return *t;
    throw std::logic_error(std::string("service not installed: ") + typeid(T).name());
  }
  template <class F>
  void each(F&& f) const {
    for (size_t i = 0; i < services_.size(); ++i) f(*services_[i]);
  }
  void clear() {
    while (!services_.empty()) services_.pop_back();  // last added goes first
  }

 private:
  std::vector<std::unique_ptr<Service>> services_;
};

}  // namespace engine
