/*
 * Owns the objects and decides when component callbacks run. A component enters through
 * component_added, is woken and enabled, waits in pending_start_, and takes part in the update
 * passes only once started. Destroying, removing and cancelling set marks or fill queues, which
 * are cleared after the loops that might be walking those lists. The update, sequence and delayed
 * call loops go by index up to a size taken beforehand, because callbacks may append while they
 * run.
 */
#include "platform/core/scene.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/engine.h"
#include "platform/core/type_registry.h"

namespace engine {

Scene::Scene(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)) {}

Scene::~Scene() {
  // Does nothing if the engine has already unloaded the scene. The systems are cleared afterwards,
  // so they still exist during on_destroy.
  unload();
  systems_.clear();
}

GameObject& Scene::create_object(std::string name, GameObject* parent) {
  objects_.push_back(std::make_unique<GameObject>(*this, std::move(name), next_id_++));
  GameObject& o = *objects_.back();
  // Before the indexes are built there is nothing to update: index_names() will pick this object
  // up from objects_.
  if (named_) {
    by_name_[o.name_].push_back(&o);
    by_tag_[o.tag_].push_back(&o);
  }
  if (parent) {
    o.parent_ = parent;
    parent->children_.push_back(&o);
    hierarchy_changed();
  }
  return o;
}

// Builds both indexes on the first lookup, in creation order. They hold inactive and destroyed
// objects too, so the find methods filter what they get.
void Scene::index_names() const {
  if (named_) return;
  for (const auto& o : objects_) {
    by_name_[o->name_].push_back(o.get());
    by_tag_[o->tag_].push_back(o.get());
  }
  named_ = true;
}

const std::vector<GameObject*>& Scene::named(std::string_view name) const {
  // Gives an unknown name an empty list that can be returned by reference.
  static const std::vector<GameObject*> none;
  index_names();
  auto it = by_name_.find(name);
  return it == by_name_.end() ? none : it->second;
}

const std::vector<GameObject*>& Scene::tagged(std::string_view tag) const {
  static const std::vector<GameObject*> none;
  index_names();
  auto it = by_tag_.find(tag);
  return it == by_tag_.end() ? none : it->second;
}

GameObject* Scene::find(std::string_view name) const {
  for (GameObject* o : named(name))
    if (o->active_in_hierarchy()) return o;
  return nullptr;
}

GameObject* Scene::find_any(std::string_view name) const {
  for (GameObject* o : named(name))
    if (!o->destroyed_) return o;
  return nullptr;
}

GameObject* Scene::find_with_tag(std::string_view tag) const {
  for (GameObject* o : tagged(tag))
    if (o->active_in_hierarchy()) return o;
  return nullptr;
}

std::vector<GameObject*> Scene::find_all_with_tag(std::string_view tag) const {
  std::vector<GameObject*> out;
  for (GameObject* o : tagged(tag))
    if (o->active_in_hierarchy()) out.push_back(o);
  return out;
}

std::vector<GameObject*> Scene::roots() const {
  std::vector<GameObject*> out;
  for (const auto& o : objects_)
    if (!o->parent_ && !o->destroyed_) out.push_back(o.get());
  return out;
}

// Only queues the object: it stays active and keeps its callbacks until flush_destroyed(). The
// pending mark keeps a second call from queuing it twice.
void Scene::destroy(GameObject& object) {
  if (object.destroy_pending_ || object.destroyed_) return;
  object.destroy_pending_ = true;
  to_destroy_.push_back(&object);
}

// ---- lifecycle ----------------------------------------------------------------

void Scene::wake(Component& c) {
  if (c.awoken_ || c.removed_) return;
  // Marked before the call, so an awake() that leads back here does not run a second time.
  c.awoken_ = true;
  c.awake();
}

void Scene::notify_enable(Component& c) {
  if (c.enable_notified_ || c.removed_) return;
  c.enable_notified_ = true;
  c.on_enable();
  // A component switched off and on again before its start is still in the queue and must not be
  // added twice.
  if (!c.started_ && std::find(pending_start_.begin(), pending_start_.end(), &c) == pending_start_.end())
    pending_start_.push_back(&c);
}

void Scene::notify_disable(Component& c) {
  // Pairs each on_disable with an earlier on_enable; a component that was never enabled hears
  // nothing.
  if (!c.enable_notified_) return;
  c.enable_notified_ = false;
  c.on_disable();
}

void Scene::awaken() {
  awakened_ = true;
  // Creation steps for all first, in scene order, then enable notices: a
  // component's awake() may rely on every other component existing, never on
  // another's awake() having run unless it comes earlier in the scene.
  const size_t n = live_.size();
  // A component added by an awake() lies beyond n; component_added() has already woken it, because
  // awakened_ is set.
  for (size_t i = 0; i < n; ++i)
    if (live_[i]->object_->active_in_hierarchy()) wake(*live_[i]);
  for (size_t i = 0; i < n; ++i)
    if (live_[i]->active_and_enabled() && live_[i]->awoken_) notify_enable(*live_[i]);
}

void Scene::component_added(Component& c) {
  live_.push_back(&c);
  updaters_.push_back(&c);
  late_updaters_.push_back(&c);
  ++components_version_;
  // While the scene is being built components are only listed; awaken() wakes them once all exist.
  if (!awakened_) return;
  if (c.object_->active_in_hierarchy()) {
    wake(c);
    if (c.enabled_) notify_enable(c);
  }
}

// Skips children whose own flag is off: they were inactive before the change and stay so after it.
static void for_each_in_subtree(GameObject& root, const auto& f) {
  f(root);
  for (auto* child : root.children())
    if (child->active_self()) for_each_in_subtree(*child, f);
}

void Scene::activation_changed(GameObject& root, bool was_active) {
  const bool now = root.active_in_hierarchy();
  if (now == was_active || !awakened_) return;
  for_each_in_subtree(root, [&](GameObject& o) {
    for (auto& c : o.components_) {
      if (now) {
        // A disabled component on an active object is still woken; only its enable notice and
        // start wait.
        wake(*c);
        if (c->enabled_) notify_enable(*c);
      } else {
        notify_disable(*c);
      }
    }
  });
}

void Scene::enabled_changed(Component& c, bool) {
  // Under an inactive object the flag alone changes, and activation_changed() acts on it when the
  // object becomes active.
  if (!awakened_ || !c.object_->active_in_hierarchy()) return;
  if (c.enabled_) {
    wake(c);
    notify_enable(c);
  } else {
    notify_disable(c);
  }
}

void Scene::run_starts() {
  // Taking the list away first means a component enabled by someone's start() is queued for the
  // next frame.
  auto pending = std::move(pending_start_);
  pending_start_.clear();
  for (Component* c : pending) {
    if (c->started_ || c->removed_) continue;
    if (!c->active_and_enabled()) continue;  // re-queued when it is enabled again
    c->started_ = true;
    c->start();
  }
}

void Scene::run_updates() {
  // Components added meanwhile wait for the next frame.
  const size_t n = updaters_.size();
  bool any_lacking = false;
  for (size_t i = 0; i < n; ++i) {
    Component* c = updaters_[i];
    if (!c->started_ || !c->active_and_enabled()) continue;
    c->update();
    any_lacking |= c->lacks_update_;
  }
  // Erased only after the loop, since removing entries inside it would shift the indexes.
  if (any_lacking) std::erase_if(updaters_, [](Component* c) { return c->lacks_update_; });
}

void Scene::run_late_updates() {
  const size_t n = late_updaters_.size();
  bool any_lacking = false;
  for (size_t i = 0; i < n; ++i) {
    Component* c = late_updaters_[i];
    if (!c->started_ || !c->active_and_enabled()) continue;
    c->late_update();
    any_lacking |= c->lacks_late_update_;
  }
  if (any_lacking) std::erase_if(late_updaters_, [](Component* c) { return c->lacks_late_update_; });
}

// ---- timed sequences ----------------------------------------------------------

void Scene::start_sequence(Component& owner, Sequence s) {
  // The frame number keeps a sequence from stepping in the frame that started it, even when an
  // update started it before run_sequences().
  sequences_.push_back({&owner, std::move(s), engine_.time().frame, false});
}

void Scene::stop_sequences(Component& owner) {
  // Only marks the entries, because a running sequence may call this while run_sequences() is
  // walking the list.
  for (auto& r : sequences_)
    if (r.owner == &owner) r.cancelled = true;
}

size_t Scene::sequence_count(const Component& owner) const {
  return static_cast<size_t>(std::count_if(sequences_.begin(), sequences_.end(), [&](const RunningSequence& r) {
    return r.owner == &owner && !r.cancelled;
  }));
}

void Scene::run_sequences(double dt) {
  const uint64_t frame = engine_.time().frame;
  // Sequences started while this runs wait for the next frame.
  const size_t n = sequences_.size();
  for (size_t i = 0; i < n; ++i) {
    if (sequences_[i].cancelled || sequences_[i].started_frame == frame) continue;
    // Step through a handle of our own: the body may start more sequences,
    // which can move the list's storage.
    Sequence running = std::move(sequences_[i].sequence);
    try {
      running.step(dt, engine_.time().unscaled_delta);
    } catch (...) {
      // The slot's sequence has been moved out, so the entry must not be stepped again after a
      // throw.
      sequences_[i].cancelled = true;
      throw;
    }
    // The step may have stopped its own owner's sequences; the mark then wins and the sequence is
    // not put back.
    if (running.done() || sequences_[i].cancelled) sequences_[i].cancelled = true;
    else sequences_[i].sequence = std::move(running);
  }
  std::erase_if(sequences_, [](const RunningSequence& r) { return r.cancelled; });
}

// ---- delayed calls --------------------------------------------------------------

void Scene::invoke(Component& owner, std::string_view method, double delay, double interval) {
  // Looked up now so that an unknown name fails at the request, not when the delay runs out.
  const MethodInfo* m = owner.type_ ? owner.type_->method(method) : nullptr;
  if (!m || !m->call)
    throw std::logic_error(owner.type_name() + " offers no method named '" + std::string(method) +
                           "' for a delayed call");
  calls_.push_back({&owner, std::string(method), delay, interval, engine_.time().frame, false});
}

void Scene::cancel_invoke(Component& owner, std::string_view method) {
  // An empty method name cancels all of the owner's calls.
  for (auto& c : calls_)
    if (c.owner == &owner && (method.empty() || c.method == method)) c.cancelled = true;
}

bool Scene::is_invoking(const Component& owner, std::string_view method) const {
  for (const auto& c : calls_)
    if (!c.cancelled && c.owner == &owner && (method.empty() || c.method == method)) return true;
  return false;
}

void Scene::run_delayed_calls(double dt) {
  const uint64_t frame = engine_.time().frame;
  const size_t n = calls_.size();
  for (size_t i = 0; i < n; ++i) {
    if (calls_[i].cancelled || calls_[i].made_frame == frame) continue;
    // With delay and interval 0.05 and steps of 0.02, remaining goes 0.03, 0.01, -0.01; the call
    // fires on the third step.
    calls_[i].remaining -= dt;
    if (calls_[i].remaining > 1e-9) continue;
    // Owner and name are copied out because the call may add more calls and move the list's
    // storage.
    Component* owner = calls_[i].owner;
    const std::string method = calls_[i].method;
    // Adding to the remainder carries the overshoot on: -0.01 plus 0.05 leaves 0.04. A negative
    // interval means a single call. This is settled before the call, so a method can cancel its
    // own repetition.
    if (calls_[i].interval >= 0) calls_[i].remaining += std::max(calls_[i].interval, 1e-6);
    else calls_[i].cancelled = true;
    if (!owner->removed_) owner->call(method);
  }
  std::erase_if(calls_, [](const DelayedCall& c) { return c.cancelled; });
}

// ---- removal and destruction ------------------------------------------------------

void Scene::remove_component(Component& c) {
  if (std::find(to_remove_.begin(), to_remove_.end(), &c) == to_remove_.end()) to_remove_.push_back(&c);
}

// Ends a component once: on_disable, then on_destroy if it was ever woken. Sequences and calls are
// cancelled last, which also catches those that on_destroy itself started.
void Scene::end_component(Component& c) {
  if (c.removed_) return;
  notify_disable(c);
  if (c.awoken_) c.on_destroy();
  c.removed_ = true;
  stop_sequences(c);
  cancel_invoke(c, {});
}

void Scene::flush_destroyed() {
  if (to_destroy_.empty() && to_remove_.empty()) return;
  // Objects destroyed by an on_destroy() below go into the emptied queue and wait for the next
  // flush.
  auto objects = std::move(to_destroy_);
  to_destroy_.clear();
  for (GameObject* root : objects) {
    if (root->destroyed_) continue;
    // The list grows while it is walked, so it collects all descendants, inactive ones included.
    std::vector<GameObject*> subtree{root};
    for (size_t i = 0; i < subtree.size(); ++i)
      for (auto* child : subtree[i]->children_) subtree.push_back(child);
    for (GameObject* o : subtree)
      for (auto& c : o->components_) end_component(*c);
    // Set after all the callbacks, so an on_destroy() does not yet see the rest of its subtree as
    // destroyed.
    for (GameObject* o : subtree) o->destroyed_ = true;
    hierarchy_changed();
    // Only the root is unlinked; links inside the subtree stay, and the objects remain in
    // objects_.
    if (root->parent_) std::erase(root->parent_->children_, root);
  }
  auto removed = std::move(to_remove_);
  to_remove_.clear();
  for (Component* c : removed) {
    end_component(*c);
    auto& list = c->object_->components_;
    for (auto it = list.begin(); it != list.end(); ++it)
      if (it->get() == c) {
        // Kept in the graveyard rather than freed, so pointers to the removed component stay
        // valid. Clearing found_ stops get() from returning it.
        graveyard_.push_back(std::move(*it));
        list.erase(it);
        c->object_->found_.clear();
        break;
      }
  }
  // The lists are cleaned once, after both objects and single components have ended.
  std::erase_if(live_, [](Component* c) { return c->removed_; });
  std::erase_if(updaters_, [](Component* c) { return c->removed_; });
  std::erase_if(late_updaters_, [](Component* c) { return c->removed_; });
  ++components_version_;
  std::erase_if(pending_start_, [](Component* c) { return c->removed_; });
  std::erase_if(sequences_, [](const RunningSequence& r) { return r.cancelled; });
  std::erase_if(calls_, [](const DelayedCall& c) { return c.cancelled; });
}

void Scene::unload() {
  if (unloaded_) return;
  // Set first, so a second unload, such as the destructor's, does not end the components again.
  unloaded_ = true;
  for (Component* c : live_) end_component(*c);
  sequences_.clear();
  calls_.clear();
}

}  // namespace engine
