/*
 * Keeps an object's names, parent links and components, and reports changes to the scene, whose
 * indexes and callbacks depend on them. Activity is cached per hierarchy generation, so a change
 * to the active flag or the parent must be followed by hierarchy_changed() before anyone asks
 * again.
 */
#include "platform/core/object.h"

#include <algorithm>

#include "platform/core/scene.h"
#include "platform/core/type_registry.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name, uint32_t id)
    : scene_(scene), id_(id), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::set_name(std::string name) {
  if (name == name_) return;
  name_ = std::move(name);
  scene_.names_changed();
}

void GameObject::set_tag(std::string tag) {
  if (tag == tag_) return;
  tag_ = std::move(tag);
  scene_.names_changed();
}

void GameObject::set_layer(int layer) { layer_ = std::clamp(layer, 0, 31); }

bool GameObject::active_in_hierarchy() const {
  if (active_checked_ == scene_.hierarchy_generation()) return active_cached_;
  // The parent's answer is kept for this generation too, so a whole
  // hierarchy is worked out once per change, not once per ancestor.
  active_cached_ = active_ && !destroyed_ && (!parent_ || parent_->active_in_hierarchy());
  active_checked_ = scene_.hierarchy_generation();
  return active_cached_;
}

void GameObject::set_active(bool active) {
  if (active == active_ || destroyed_) return;
  // Read before the flag changes. Under an inactive parent the answer is false both before and
  // after, so no component is notified.
  const bool was = active_in_hierarchy();
  active_ = active;
  scene_.hierarchy_changed();
  scene_.activation_changed(*this, was);
}

void GameObject::set_parent(GameObject* parent, bool keep_world) {
  if (parent == parent_ || parent == this) return;
  for (GameObject* p = parent; p; p = p->parent_)
    if (p == this) return;  // would make a loop
  // The world pose has to be read while the old parent is still linked.
  const Vec3 pos = transform_.position();
  const Quat rot = transform_.rotation();
  const bool was = active_in_hierarchy();
  const uint64_t chain_before = transform_.chain_version();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  transform_.parent_changed(chain_before);
  // Without this, the active_in_hierarchy() check below could return the answer cached under the
  // old parent.
  scene_.hierarchy_changed();
  if (parent_) parent_->children_.push_back(this);
  if (keep_world) {
    transform_.set_position(pos);
    transform_.set_rotation(rot);
  }
  if (was != active_in_hierarchy()) scene_.activation_changed(*this, was);
}

GameObject* GameObject::find_child(std::string_view path) const {
  const GameObject* at = this;
  while (!path.empty()) {
    // For "arm/hand" the first pass picks the first child named "arm", the second looks for "hand"
    // in it. Another "arm" is not tried, and an empty path gives this object.
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (auto* c : at->children_)
      if (c->name_ == part) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<GameObject*>(at);
}

Component& GameObject::add(std::unique_ptr<Component> component, std::type_index type) {
  return add(std::move(component), component_registry().find(type));
}

Component& GameObject::add(std::unique_ptr<Component> component, const ComponentType* type) {
  Component& ref = *component;
  // Owner and type are set before component_added(), which may run awake() at once.
  ref.object_ = this;
  ref.type_ = type;
  components_.push_back(std::move(component));
  // A kept "none" answer from get() would otherwise hide the new component.
  found_.clear();
  scene_.component_added(ref);
  return ref;
}

void GameObject::remove(Component& component) {
  // A component of another object is ignored.
  if (&component.object() == this) scene_.remove_component(component);
}

}  // namespace engine
