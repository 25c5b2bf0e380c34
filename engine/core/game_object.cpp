#include "engine/core/game_object.h"

#include <string>

#include "engine/core/callbacks.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name, bool active)
    : scene_(&scene),
      name_(std::move(name)),
      transform_(*this),
      activeSelf_(active),
      activeInHierarchy_(active) {
  // Handles to an object are first taken mid-level (a first activation, a first contact); its
  // anchor is made with it, so that a level that plays allocates nothing for them.
  AnchorForHandles();
}

// Components go first, newest first, while the object and its transform still answer.
GameObject::~GameObject() {
  while (!components_.empty())
    components_.pop_back();
}

std::string GameObject::Path() const {
  std::string path = name_;
  for (const Transform* t = transform_.Parent(); t != nullptr; t = t->Parent()) {
    path = t->GetGameObject().Name() + "/" + path;
  }
  return path;
}

void GameObject::SetLayer(int layer) {
  if (layer < 0 || layer >= kLayerCount) {
    Log::Warning("GameObject:: Layer " + std::to_string(layer) + " for '" + Path() +
                 "' is outside 0..31; the layer stays " + std::to_string(layer_) + ".");
    return;
  }
  layer_ = layer;
}

void GameObject::RefreshActiveInHierarchy() noexcept {
  const Transform* parent = transform_.Parent();
  // The parent's cached flag is trusted, not recomputed, so updates must run from the top down. An
  // object switched on below an inactive parent gets true && false, which is false.
  activeInHierarchy_ =
      activeSelf_ && (parent == nullptr || parent->GetGameObject().activeInHierarchy_);
  for (Transform* child : transform_.children_)
    child->GetGameObject().RefreshActiveInHierarchy();
}

void GameObject::NoteLayoutChange() noexcept {
  scene_->GetWorld().NoteLayoutChange();
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  NoteLayoutChange();
  activeSelf_ = active;
  RefreshActiveInHierarchy();
  SyncHierarchy();
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component& added = *component;
  added.AnchorForHandles();  // made while loading, as the object's own
  added.gameObject_ = this;
  added.frameUpdate_ = dynamic_cast<FrameUpdate*>(&added);
  added.physicsStepUpdate_ = dynamic_cast<PhysicsStepUpdate*>(&added);
  added.lateFrameUpdate_ = dynamic_cast<LateFrameUpdate*>(&added);
  added.destroyRequested_ = destroyRequested_;
  components_.push_back(std::move(component));
  ++componentsVersion_;
  NoteLayoutChange();
  added.Sync();
}

void GameObject::SyncHierarchy() {
  VisitHierarchy([](Component& c) { c.Sync(); });
}

void GameObject::OnParentChanged() {
  NoteLayoutChange();
  RefreshActiveInHierarchy();
  SyncHierarchy();
}

void GameObject::MoveToScene(Scene& scene) {
  if (scene_ == &scene) return;
  // The old scene must give the object up before `scene_` is overwritten, since `scene_` is the
  // way to reach it.
  scene.Adopt(scene_->Take(*this));
  scene_ = &scene;
  for (Transform* child : transform_.children_)
    child->GetGameObject().MoveToScene(scene);
}

void GameObject::ReleaseAll() noexcept {
  for (const auto& c : components_)
    c->ReleaseHandles();
  transform_.Release();
  ReleaseHandles();
  for (Transform* child : transform_.children_)
    child->GetGameObject().ReleaseAll();
}

}  // namespace engine
