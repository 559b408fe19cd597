// Scene objects: a name, a tag, a layer, an active flag, a place in the
// hierarchy, a transform and the components that give them behaviour.
//
// Objects and components are owned by their scene and stay in memory until the
// scene unloads, so a pointer to one never dangles while its scene runs;
// destroyed() and Component::removed() tell whether it still takes part.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/transform.h"
#include "platform/core/type_slot.h"

namespace engine {

class GameObject {
 public:
  GameObject(Scene& scene, std::string name, uint32_t id);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  uint32_t id() const { return id_; }
  Scene& scene() const { return scene_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  const std::string& name() const { return name_; }
  void set_name(std::string name);
  const std::string& tag() const { return tag_; }
  void set_tag(std::string tag);
  bool compare_tag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void set_layer(int layer);  // 0..31

  bool active_self() const { return active_; }
  bool active_in_hierarchy() const;
  // Activating runs awake/on_enable/start for components that newly take part;
  // deactivating sends on_disable to them.
  void set_active(bool active);
  bool destroyed() const { return destroyed_; }

  GameObject* parent() const { return parent_; }
  size_t child_count() const { return children_.size(); }
  GameObject* child(size_t index) const { return index < children_.size() ? children_[index] : nullptr; }
  const std::vector<GameObject*>& children() const { return children_; }
  // Re-parents; by default the world position and rotation are kept.
  void set_parent(GameObject* parent, bool keep_world = true);
  // Direct child by name, or a path of names separated by '/'.
  GameObject* find_child(std::string_view path) const;

  // The first component that is a T. Scripts ask for the same ones every
  // frame, so each answer is kept until a component is added or removed.
  template <class T>
  T* get() const {
    const size_t slot = type_slot<T>();
    for (const auto& f : found_)
      if (f.slot == slot) return static_cast<T*>(f.component);
    T* t = nullptr;
    for (const auto& c : components_)
      if ((t = dynamic_cast<T*>(c.get()))) break;
    found_.push_back({slot, t});
    return t;
  }
  template <class T>
  std::vector<T*> get_all() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  template <class T>
  T* get_in_children(bool include_inactive = false) const {
    if (auto* t = get<T>()) return t;
    for (auto* child : children_) {
      if (!include_inactive && !child->active_self()) continue;
      if (auto* t = child->get_in_children<T>(include_inactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  T* get_in_parent() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (auto* t = o->get<T>()) return t;
    return nullptr;
  }
  // Adds a component made in code; it gets awake() at once if the object is active.
  template <class T>
  T& add() {
    return static_cast<T&>(add(std::make_unique<T>(), typeid(T)));
  }
  Component& add(std::unique_ptr<Component> component, std::type_index type);
  Component& add(std::unique_ptr<Component> component, const ComponentType* type);
  // Removes at the end of the frame (on_disable, on_destroy, sequences and calls end).
  void remove(Component& component);
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class Scene;
  Scene& scene_;
  uint32_t id_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool active_ = true;
  bool destroyed_ = false;
  bool destroy_pending_ = false;
  GameObject* parent_ = nullptr;
  // active_in_hierarchy as of the scene's hierarchy generation `active_checked_`.
  mutable uint64_t active_checked_ = 0;
  mutable bool active_cached_ = false;
  std::vector<GameObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  struct Found {
    size_t slot;
    void* component;  // a T* for the slot's type T, or null: there is none
  };
  mutable std::vector<Found> found_;  // get<T>() answers for these components
  Transform transform_;
};

}  // namespace engine
