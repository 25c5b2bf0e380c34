#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/trackable.h"
#include "engine/core/transform.h"

namespace engine {

class Scene;

// A scene object: a name, a layer (0 to 31), an active flag, one transform and the components it
// owns. Objects are owned by their scene; everyone else holds `Ref<GameObject>`.
//
// `SetActive` runs the enable (or disable) handlers of every component below it that changes
// state, inside the call, in hierarchy order (the object, then its children depth-first, each
// object's components in the order they were added).
class GameObject final : public Trackable {
 public:
  static constexpr int kLayerCount = 32;

  // Made by `Scene::CreateObject`.
  GameObject(Scene& scene, std::string name, bool active);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject() override;

  const std::string& Name() const noexcept { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // Names from the root down, joined with '/': "Level/Path/ControlPoint (2)".
  std::string Path() const;

  int Layer() const noexcept { return layer_; }
  // A layer outside 0..31 is refused with a warning.
  void SetLayer(int layer);

  bool ActiveSelf() const noexcept { return activeSelf_; }
  bool ActiveInHierarchy() const noexcept { return activeInHierarchy_; }
  void SetActive(bool active);

  Transform& GetTransform() noexcept { return transform_; }
  const Transform& GetTransform() const noexcept { return transform_; }
  Scene& GetScene() const noexcept { return *scene_; }
  bool IsDestroyRequested() const noexcept { return destroyRequested_; }

  // Adds a component built from `args`. If the object is active in the hierarchy, the new
  // component wakes and enables inside this call.
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& component = *owned;
    Attach(std::move(owned));
    return component;
  }

  // The first component that is a T (in the order added), or null.
  template <class T>
  T* GetComponent() const;
  // Appends every component that is a T.
  template <class T>
  void GetComponents(std::vector<T*>& out) const;
  // On this object or, failing that, the nearest ancestor that has one.
  template <class T>
  T* GetComponentInParent() const;
  // On this object or a descendant, depth-first; inactive objects only if asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;

  const std::vector<std::unique_ptr<Component>>& Components() const noexcept { return components_; }
  // Changes whenever a component is added to the object or taken from it, so that what was
  // found among its components can be kept until then.
  std::uint32_t ComponentsVersion() const noexcept { return componentsVersion_; }

 private:
  friend class Component;
  friend class ObjectBatch;
  friend class Scene;
  friend class Transform;
  friend class World;

  void Attach(std::unique_ptr<Component> component);
  // Counts a change to how the object is laid out in its world (see `World::LayoutVersion`).
  void NoteLayoutChange() noexcept;
  // Runs each component's handlers up to date, for this object and everything below it.
  void SyncHierarchy();
  void OnParentChanged();
  // Recomputes the cached hierarchy activity of this object and everything below it.
  void RefreshActiveInHierarchy() noexcept;
  void MoveToScene(Scene& scene);
  // Every component of this object and its descendants, depth-first.
  template <class Visit>
  void VisitHierarchy(Visit&& visit);
  // This object and its descendants, depth-first.
  template <class Visit>
  void VisitObjects(Visit&& visit);
  void ReleaseAll() noexcept;  // handles of the object, its transform and its components

  Scene* scene_;
  std::string name_;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  std::uint32_t componentsVersion_ = 0;
  int layer_ = 0;
  bool activeSelf_;
  bool activeInHierarchy_;  // kept up to date by SetActive and reparenting
  bool destroyRequested_ = false;
  bool removing_ = false;  // torn down, waiting to leave its scene
  bool asleep_ = false;    // in an open batch: its components run no handler yet
};

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& c : components_) {
    if (auto* found = dynamic_cast<T*>(c.get())) return found;
  }
  return nullptr;
}

template <class T>
void GameObject::GetComponents(std::vector<T*>& out) const {
  for (const auto& c : components_) {
    if (auto* found = dynamic_cast<T*>(c.get())) out.push_back(found);
  }
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const Transform* t = &transform_; t != nullptr; t = t->Parent()) {
    if (T* found = t->GetGameObject().GetComponent<T>()) return found;
  }
  return nullptr;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !ActiveInHierarchy()) return nullptr;
  if (T* found = GetComponent<T>()) return found;
  for (const Transform* child : transform_.Children()) {
    if (T* found = child->GetGameObject().GetComponentInChildren<T>(includeInactive)) return found;
  }
  return nullptr;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
  if (!includeInactive && !ActiveInHierarchy()) return;
  GetComponents(out);
  for (const Transform* child : transform_.Children()) {
    child->GetGameObject().GetComponentsInChildren(out, includeInactive);
  }
}

template <class Visit>
void GameObject::VisitHierarchy(Visit&& visit) {
  // By index throughout: handlers may add components or children as they run.
  for (std::size_t i = 0; i < components_.size(); ++i)
    visit(*components_[i]);
  for (std::size_t i = 0; i < transform_.children_.size(); ++i) {
    transform_.children_[i]->GetGameObject().VisitHierarchy(visit);
  }
}

template <class Visit>
void GameObject::VisitObjects(Visit&& visit) {
  visit(*this);
  for (std::size_t i = 0; i < transform_.children_.size(); ++i) {
    transform_.children_[i]->GetGameObject().VisitObjects(visit);
  }
}

}  // namespace engine
