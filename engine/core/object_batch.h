#pragma once

#include <string>
#include <vector>

namespace engine {

class GameObject;
class Scene;
class Transform;

// Builds many objects as one (a loaded scene, a template copy). Objects made through the batch,
// and components added to them, stay asleep while it is open: no handler runs, so fields can be
// filled and references wired first. `Release` then wakes and enables them all inside the call,
// each hierarchy in order, so every component of the batch has woken and enabled before any of
// them starts. `Discard` (or destroying an open batch) deletes them without running a handler, so
// nothing half-built stays behind.
class ObjectBatch {
 public:
  explicit ObjectBatch(Scene& scene) : scene_(&scene) {}
  ObjectBatch(const ObjectBatch&) = delete;
  ObjectBatch& operator=(const ObjectBatch&) = delete;
  ~ObjectBatch();

  // A new, sleeping object; `parent` may be in the batch or already live (its scene is used).
  GameObject& CreateObject(std::string name, Transform* parent = nullptr, bool active = true);

  void Release();
  void Discard() noexcept;

  const std::vector<GameObject*>& Objects() const noexcept { return objects_; }
  bool IsOpen() const noexcept { return open_; }

 private:
  Scene* scene_;
  std::vector<GameObject*> objects_;
  bool open_ = true;
};

}  // namespace engine
