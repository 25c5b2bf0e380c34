/*
 * Owns a scene's objects in one ordered list and creates, finds, hands over and frees them. An
 * object moves between scenes by Take from one list and Adopt into the other. Parent links live in
 * the transforms, so roots and paths are worked out from those on each call.
 */
#include "engine/core/scene.h"

#include <algorithm>

#include "engine/core/game_object.h"

namespace engine {

Scene::Scene(World& world, std::string name) : world_(&world), name_(std::move(name)) {}

Scene::~Scene() {
  // Children before parents would leave no dangling parent links, but nothing looks at them now:
  // objects go newest first, each releasing its own components.
  while (!objects_.empty())
    objects_.pop_back();
}

GameObject& Scene::CreateObject(std::string name, Transform* parent, bool active) {
  // A parent from another scene wins over this one, so parent and child share an owner.
  Scene& home = parent != nullptr ? parent->GetGameObject().GetScene() : *this;
  auto& object =
      home.objects_.emplace_back(std::make_unique<GameObject>(home, std::move(name), active));
  if (parent != nullptr) {
    // Passing false keeps the local values, so the new object starts at the parent's origin.
    object->GetTransform().SetParent(parent, false);
    // A child added to an object already due for destruction shares its fate.
    object->destroyRequested_ = parent->GetGameObject().IsDestroyRequested();
  }
  return *object;
}

std::vector<GameObject*> Scene::RootObjects() const {
  std::vector<GameObject*> roots;
  for (const auto& object : objects_) {
    if (object->GetTransform().Parent() == nullptr) roots.push_back(object.get());
  }
  return roots;
}

// For "Level/Path/Start", first is "Level" and rest "Path/Start", which loses one name per level.
// If the walk fails, the next root of the same name is tried, but among children only the first
// match is followed. Inactive objects are found too.
GameObject* Scene::Find(std::string_view path) const {
  const std::string_view first = path.substr(0, path.find('/'));
  for (const auto& object : objects_) {
    if (object->GetTransform().Parent() != nullptr || object->Name() != first) continue;
    Transform* at = &object->GetTransform();
    std::string_view rest = path.size() > first.size() ? path.substr(first.size() + 1) : "";
    while (at != nullptr && !rest.empty()) {
      const std::string_view name = rest.substr(0, rest.find('/'));
      rest = rest.size() > name.size() ? rest.substr(name.size() + 1) : "";
      Transform* next = nullptr;
      for (Transform* child : at->Children()) {
        if (child->GetGameObject().Name() == name) {
          next = child;
          break;
        }
      }
      at = next;
    }
    if (at != nullptr) return &at->GetGameObject();
  }
  return nullptr;
}

// Gives up ownership without destroying the object; null means it is not in this scene.
std::unique_ptr<GameObject> Scene::Take(GameObject& object) {
  auto it = std::find_if(objects_.begin(), objects_.end(),
                         [&](const auto& o) { return o.get() == &object; });
  if (it == objects_.end()) return nullptr;
  std::unique_ptr<GameObject> taken = std::move(*it);
  objects_.erase(it);
  return taken;
}

void Scene::RemoveMarked() noexcept {
  std::vector<std::unique_ptr<GameObject>> dying;
  // Both groups keep their order: from A, B, C, D with B and D marked, A and C stay, then D is
  // freed before B. The marked ones leave the list first, so destructors see only survivors in it.
  auto keep = std::stable_partition(objects_.begin(), objects_.end(),
                                    [](const auto& o) { return !o->removing_; });
  std::move(keep, objects_.end(), std::back_inserter(dying));
  objects_.erase(keep, objects_.end());
  while (!dying.empty())
    dying.pop_back();
}

void Scene::Adopt(std::unique_ptr<GameObject> object) {
  // Goes to the end of the list, whatever the object's age.
  if (object) objects_.push_back(std::move(object));
}

}  // namespace engine
