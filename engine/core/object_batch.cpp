#include "engine/core/object_batch.h"

#include <algorithm>

#include "engine/core/assert.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"

namespace engine {

ObjectBatch::~ObjectBatch() {
  if (open_) Discard();
}

GameObject& ObjectBatch::CreateObject(std::string name, Transform* parent, bool active) {
  ENGINE_ASSERT(open_, "a released batch takes no more objects");
  GameObject& object = scene_->CreateObject(std::move(name), parent, active);
  object.asleep_ = true;
  objects_.push_back(&object);
  return object;
}

namespace {
bool InBatch(const std::vector<GameObject*>& objects, const Transform* t) {
  return t != nullptr &&
         std::find(objects.begin(), objects.end(), &t->GetGameObject()) != objects.end();
}
}  // namespace

void ObjectBatch::Release() {
  if (!open_) return;
  open_ = false;
  scene_->GetWorld().NoteLayoutChange();
  for (GameObject* object : objects_)
    object->asleep_ = false;
  // Roots of the batch in creation order; each wakes its hierarchy in order.
  for (GameObject* object : objects_) {
    if (!InBatch(objects_, object->GetTransform().Parent())) object->SyncHierarchy();
  }
}

void ObjectBatch::Discard() noexcept {
  if (!open_) return;
  open_ = false;
  scene_->GetWorld().NoteLayoutChange();
  std::vector<Scene*> scenes;
  for (GameObject* object : objects_)
    object->removing_ = true;
  for (GameObject* object : objects_) {
    if (InBatch(objects_, object->GetTransform().Parent())) continue;
    object->ReleaseAll();
    object->GetTransform().Detach();
    if (std::find(scenes.begin(), scenes.end(), &object->GetScene()) == scenes.end()) {
      scenes.push_back(&object->GetScene());
    }
  }
  // Freed only now: every root had to be reached first.
  for (Scene* scene : scenes)
    scene->RemoveMarked();
  objects_.clear();
}

}  // namespace engine
