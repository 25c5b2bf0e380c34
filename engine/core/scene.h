#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/trackable.h"

namespace engine {

class GameObject;
class Transform;
class World;

// A set of scene objects loaded and unloaded together. The scene owns its objects, in the order
// they were made.
class Scene final : public Trackable {
 public:
  Scene(World& world, std::string name);
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene() override;

  const std::string& Name() const noexcept { return name_; }
  World& GetWorld() const noexcept { return *world_; }

  // A new object, at the origin, under `parent` if given (in the parent's scene then).
  GameObject& CreateObject(std::string name, Transform* parent = nullptr, bool active = true);

  // Objects without a parent, in creation order.
  std::vector<GameObject*> RootObjects() const;
  std::size_t ObjectCount() const noexcept { return objects_.size(); }
  // The object at a path of names from a root ("Level/Path/Start"), or null.
  GameObject* Find(std::string_view path) const;

 private:
  friend class GameObject;
  friend class ObjectBatch;
  friend class World;

  std::unique_ptr<GameObject> Take(GameObject& object);
  // Frees every object marked for removal, children before parents.
  void RemoveMarked() noexcept;
  void Adopt(std::unique_ptr<GameObject> object);

  World* world_;
  std::string name_;
  std::vector<std::unique_ptr<GameObject>> objects_;
};

}  // namespace engine
