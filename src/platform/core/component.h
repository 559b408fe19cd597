// Components: the behaviour attached to scene objects.
//
// The scene calls the hooks below with these rules: every component of an
// active object gets awake() when the scene loads, in scene order, before any
// start(); start() runs once before the component's first update(); update(),
// late_update() and trigger hooks reach only enabled components of objects
// active in the hierarchy. An object first activated later gets awake() and
// start() then.
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "platform/core/forward.h"
#include "platform/core/sequence.h"

namespace engine {

struct ComponentType;
class Transform;
struct Time;

// The argument of a method called by name (button bindings, delayed calls).
using MethodArg = std::variant<std::monostate, int, float, bool, std::string>;

class Component {
 public:
  virtual ~Component() = default;
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject& object() const { return *object_; }
  Transform& transform() const;
  Scene& scene() const;
  Engine& engine() const;
  const Time& time() const;

  bool enabled() const { return enabled_; }
  void set_enabled(bool on);
  // Enabled, on an object active in the hierarchy, and not removed.
  bool active_and_enabled() const;
  bool removed() const { return removed_; }
  // The registered name of this component's class ("sc_dialog_PC" for a twin).
  const std::string& type_name() const;
  const ComponentType* type() const { return type_; }

  // Hooks.
  virtual void awake() {}
  virtual void start() {}
  // The base forms note that the class has none of its own, so the scene
  // stops calling them (an override never calls these).
  virtual void update() { lacks_update_ = true; }
  virtual void late_update() { lacks_late_update_ = true; }
  virtual void on_enable() {}
  virtual void on_disable() {}
  virtual void on_destroy() {}
  virtual void on_trigger_enter(Collider&) {}
  virtual void on_trigger_stay(Collider&) {}
  virtual void on_trigger_exit(Collider&) {}
  // Makes child objects from the component's fields (a model's nodes). The
  // scene loader calls it right after those fields are read, for classes
  // registered with builds_children, so other fields may name what it made.
  virtual void build_children() {}

  // Timed sequences: several may run at once; none is stopped by another.
  void start_sequence(Sequence sequence);
  // Starts the sequence method registered under `method` (the by-name form).
  void start_sequence(std::string_view method);
  void stop_sequences();

  // Delayed calls by method name; the class must offer the name in its table.
  void invoke(std::string_view method, float delay_seconds);
  void invoke_repeating(std::string_view method, float delay_seconds, float interval_seconds);
  void cancel_invoke(std::string_view method = {});  // empty: every call of this component
  bool is_invoking(std::string_view method = {}) const;

  // Calls a method offered in the class table; false when there is none.
  bool call(std::string_view method, const MethodArg& arg = {});

 private:
  friend class GameObject;
  friend class Scene;
  GameObject* object_ = nullptr;
  const ComponentType* type_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool removed_ = false;
  bool enable_notified_ = false;  // on_enable was sent and on_disable not yet
  bool lacks_update_ = false;
  bool lacks_late_update_ = false;
};

}  // namespace engine
