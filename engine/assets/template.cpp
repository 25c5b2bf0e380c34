/*
 * Makes copies of a loaded Template in the running world. Both Instantiate overloads go through
 * Copy, which builds the blueprint in an ObjectBatch, places the root if asked and only then
 * releases the batch; on failure the cause is logged and null returned.
 */
#include "engine/assets/template.h"

#include "engine/assets/asset_database.h"
#include "engine/assets/builder.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/object_batch.h"
#include "engine/core/world.h"

namespace engine::assets {

namespace {

GameObject* Copy(const Template& source, Transform* parent, const Vector3* position,
                 const Quaternion* rotation) {
  World* world = World::Current();
  if (world == nullptr || !source.IsReady()) {
    Log::Error("Instantiate:: Cannot copy the template \"" + source.AssetPath() +
               "\": " + (world == nullptr ? "no world is running" : "it did not load") +
               "; nothing is made.");
    return nullptr;
  }
  // The copy joins its parent's scene, and so shares that scene's lifetime; without a parent it
  // goes to the main scene.
  Scene& scene = parent != nullptr ? parent->GetGameObject().GetScene() : world->MainScene();
  ObjectBatch batch(scene);
  LoadReport report;
  const auto roots =
      BuildBlueprint(source.GetBlueprint(), batch, parent, source.Database(), report);
  // A copy is returned as one object, so a blueprint that yields no root or several is refused
  // even when the report has no errors.
  if (report.HasErrors() || roots.size() != 1) {
    Log::Error("Instantiate:: The template \"" + source.AssetPath() +
               "\" could not be copied; nothing is made:\n" + report.ToString());
    batch.Discard();
    return nullptr;
  }
  GameObject* root = roots.front();
  // Placed before it wakes, so that its handlers see it where it belongs.
  if (position != nullptr) root->GetTransform().SetPosition(*position);
  if (rotation != nullptr) root->GetTransform().SetRotation(*rotation);
  batch.Release();
  return root;
}

}  // namespace

GameObject* Instantiate(const Template& source, Transform* parent, const Vector3& position,
                        const Quaternion& rotation) {
  return Copy(source, parent, &position, &rotation);
}

GameObject* Instantiate(const Template& source, Transform* parent) {
  return Copy(source, parent, nullptr, nullptr);
}

}  // namespace engine::assets
