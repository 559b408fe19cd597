// A loaded scene: its objects, the lifecycle of their components, their timed
// sequences and delayed calls, and the scene's own systems.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/service.h"

namespace engine {

class Scene {
 public:
  Scene(Engine& engine, std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  Engine& engine() const { return engine_; }
  ServiceSet& systems() { return systems_; }
  template <class T>
  T* system() const { return systems_.find<T>(); }

  GameObject& create_object(std::string name, GameObject* parent = nullptr);
  // First object active in the hierarchy with this name, in scene order.
  GameObject* find(std::string_view name) const;
  // First object with this name, active or not.
  GameObject* find_any(std::string_view name) const;
  GameObject* find_with_tag(std::string_view tag) const;
  std::vector<GameObject*> find_all_with_tag(std::string_view tag) const;
  // Destroys at the end of the frame, with its children.
  void destroy(GameObject& object);
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
  std::vector<GameObject*> roots() const;
  // Every live component that is a T (active or not), in the order added.
  // Systems ask for these each frame, so the answer is kept per type until a
  // component is added or removed.
  template <class T>
  std::vector<T*> find_components() const {
    auto& cached = by_type_[std::type_index(typeid(T))];
    if (cached.version != components_version_) {
      cached.components.clear();
      for (auto* c : live_)
        if (dynamic_cast<T*>(c) && !c->removed()) cached.components.push_back(c);
      cached.version = components_version_;
    }
    std::vector<T*> out;
    out.reserve(cached.components.size());
    for (auto* c : cached.components) {
      if (c->removed()) continue;
      if constexpr (std::is_base_of_v<Component, T>) out.push_back(static_cast<T*>(c));
      else out.push_back(dynamic_cast<T*>(c));  // an interface a component also has
    }
    return out;
  }

  // ---- lifecycle, called by the engine's frame loop and the loader ----
  // awake() for every component of an active object, in scene order.
  void awaken();
  void run_starts();
  void run_updates();
  void run_sequences(double dt);
  void run_delayed_calls(double dt);
  void run_late_updates();
  void flush_destroyed();
  // Tears everything down: on_disable and on_destroy for every live component.
  void unload();

  // ---- used by GameObject and Component ----
  void component_added(Component& c);
  void activation_changed(GameObject& root, bool was_active);
  // Bumped whenever an object's active flag, parent or life changes, so that
  // objects may keep their active_in_hierarchy answer until then.
  uint64_t hierarchy_generation() const { return hierarchy_generation_; }
  void hierarchy_changed() { ++hierarchy_generation_; }
  // An object's name or tag changed: the lookup by name and tag is made again.
  void names_changed() { by_name_.clear(); by_tag_.clear(); named_ = false; }
  void enabled_changed(Component& c, bool was_enabled);
  void remove_component(Component& c);
  void start_sequence(Component& owner, Sequence s);
  void stop_sequences(Component& owner);
  void invoke(Component& owner, std::string_view method, double delay, double interval);
  void cancel_invoke(Component& owner, std::string_view method);
  bool is_invoking(const Component& owner, std::string_view method) const;

  size_t sequence_count() const { return sequences_.size(); }
  // Timed sequences of one component still running.
  size_t sequence_count(const Component& owner) const;

 private:
  uint64_t hierarchy_generation_ = 1;
  struct RunningSequence {
    Component* owner;
    Sequence sequence;
    uint64_t started_frame;
    bool cancelled = false;
  };
  struct DelayedCall {
    Component* owner;
    std::string method;
    double remaining;
    double interval;  // < 0: once
    uint64_t made_frame;
    bool cancelled = false;
  };
  // Objects by name and by tag, each list in scene order, made at the first
  // lookup (scripts look objects up by name every frame).
  using ObjectIndex = std::unordered_map<std::string_view, std::vector<GameObject*>>;
  void index_names() const;
  const std::vector<GameObject*>& named(std::string_view name) const;
  const std::vector<GameObject*>& tagged(std::string_view tag) const;
  mutable ObjectIndex by_name_, by_tag_;  // keys view the objects' own strings
  mutable bool named_ = false;

  void wake(Component& c);
  void notify_enable(Component& c);
  void notify_disable(Component& c);
  void end_component(Component& c);

  Engine& engine_;
  std::string name_;
  uint32_t next_id_ = 1;
  std::vector<std::unique_ptr<GameObject>> objects_;  // creation (scene) order
  std::vector<Component*> live_;                      // every component, in order added
  // Those of live_ not yet known to lack an update / late update of their own.
  std::vector<Component*> updaters_, late_updaters_;
  std::vector<Component*> pending_start_;
  std::vector<RunningSequence> sequences_;
  std::vector<DelayedCall> calls_;
  std::vector<GameObject*> to_destroy_;
  std::vector<Component*> to_remove_;
  std::vector<std::unique_ptr<Component>> graveyard_;  // removed components, kept valid
  ServiceSet systems_;
  struct TypeIndexEntry {
    uint64_t version = ~0ULL;
    std::vector<Component*> components;
  };
  mutable std::unordered_map<std::type_index, TypeIndexEntry> by_type_;
  uint64_t components_version_ = 0;  // bumped whenever the live list changes
  bool awakened_ = false;
  bool unloaded_ = false;
};

}  // namespace engine
