/*
 * Carries out a component's requests by passing them on: its object and scene supply its
 * surroundings, and the scene takes its sequences and delayed calls. Calls by name go through the
 * class's method table in type_, which may be null for an unregistered class. transform(), scene()
 * and what builds on them need the component attached to an object first.
 */
#include "platform/core/component.h"

#include <stdexcept>

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/core/type_registry.h"

namespace engine {

Transform& Component::transform() const { return object_->transform(); }
Scene& Component::scene() const { return object_->scene(); }
Engine& Component::engine() const { return object_->scene().engine(); }
const Time& Component::time() const { return engine().time(); }

const std::string& Component::type_name() const {
  static const std::string unnamed = "(unregistered component)";
  return type_ ? type_->name : unnamed;
}

void Component::set_enabled(bool on) {
  if (on == enabled_) return;
  // The scene gets the old value along with the component, whose flag already holds the new one.
  const bool was = enabled_;
  enabled_ = on;
  scene().enabled_changed(*this, was);
}

bool Component::active_and_enabled() const {
  return enabled_ && !removed_ && object_ && object_->active_in_hierarchy();
}

void Component::start_sequence(Sequence sequence) {
  // An error already held by the sequence goes to the caller before the done() test could drop it
  // silently.
  if (auto error = sequence.error()) std::rethrow_exception(error);
  if (sequence.done() || removed_) return;
  scene().start_sequence(*this, std::move(sequence));
}

void Component::start_sequence(std::string_view method) {
  const MethodInfo* m = type_ ? type_->method(method) : nullptr;
  if (!m || !m->sequence)
    throw std::logic_error(type_name() + " offers no timed sequence named '" + std::string(method) + "'");
  start_sequence(m->sequence(*this, {}));
}

void Component::stop_sequences() { scene().stop_sequences(*this); }

void Component::invoke(std::string_view method, float delay_seconds) {
  // -1.0 stands in the place where invoke_repeating passes its interval.
  scene().invoke(*this, method, delay_seconds, -1.0);
}

void Component::invoke_repeating(std::string_view method, float delay_seconds, float interval_seconds) {
  scene().invoke(*this, method, delay_seconds, interval_seconds);
}

void Component::cancel_invoke(std::string_view method) { scene().cancel_invoke(*this, method); }

bool Component::is_invoking(std::string_view method) const { return scene().is_invoking(*this, method); }

bool Component::call(std::string_view method, const MethodArg& arg) {
  const MethodInfo* m = type_ ? type_->method(method) : nullptr;
  // A missing method is an ordinary outcome here, unlike in start_sequence, which throws.
  if (!m || !m->call) return false;
  m->call(*this, arg);
  return true;
}

}  // namespace engine
