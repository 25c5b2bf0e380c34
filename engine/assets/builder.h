#pragma once

#include <vector>

#include "engine/assets/blueprint.h"

namespace engine {
class GameObject;
class ObjectBatch;
class Transform;
}  // namespace engine

namespace engine::assets {

class AssetDatabase;

// Builds every object of the blueprint into the open batch, under `parent` for its roots: objects,
// components, then fields (references resolve to the objects just built). Problems go to
// `report`; returns the roots built, in order. The caller releases or discards the batch.
std::vector<GameObject*> BuildBlueprint(const Blueprint& blueprint, ObjectBatch& batch,
                                        Transform* parent, AssetDatabase& assets,
                                        LoadReport& report);

}  // namespace engine::assets
