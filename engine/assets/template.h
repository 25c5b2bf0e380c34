#pragma once

#include "engine/assets/asset.h"
#include "engine/assets/blueprint.h"
#include "engine/math/math.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace engine::assets {

class AssetDatabase;

// A prefabricated object tree ({"root": {...}} under templates/), copied with `Instantiate`. A
// template file may itself be a copy of another template with some fields changed, so that
// variants stay small.
class Template final : public Asset {
 public:
  // False while the template is still being read (a template that reaches itself is an error).
  bool IsReady() const noexcept { return ready_; }
  const Blueprint& GetBlueprint() const noexcept { return blueprint_; }
  const std::string& RootName() const { return blueprint_.objects.front().name; }
  // Where the assets its fields name come from.
  AssetDatabase& Database() const noexcept { return *database_; }

 private:
  friend class AssetDatabase;
  Blueprint blueprint_;
  AssetDatabase* database_ = nullptr;
  bool ready_ = false;
};

// Builds a copy of the template under `parent` (or at the top of the main scene), placed at the
// given world position and rotation, and wakes and enables it inside the call. Returns its root.
GameObject* Instantiate(const Template& source, Transform* parent, const Vector3& position,
                        const Quaternion& rotation);
// The same, keeping the pose the template gives its root (relative to `parent`).
GameObject* Instantiate(const Template& source, Transform* parent = nullptr);

}  // namespace engine::assets
