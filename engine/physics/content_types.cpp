/*
 * Ties the type names used by the content loader to the C++ types they create, in the one global
 * registry.
 */
#include "engine/physics/content_types.h"

#include "engine/assets/type_registry.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics_config.h"
#include "engine/physics/rigidbody.h"

namespace engine::physics {

void RegisterContentTypes() {
  auto& registry = assets::TypeRegistry::Global();
  registry.AddComponent<BoxCollider>("BoxCollider");
  registry.AddComponent<SphereCollider>("SphereCollider");
  registry.AddComponent<CapsuleCollider>("CapsuleCollider");
  registry.AddComponent<MeshCollider>("MeshCollider");
  registry.AddComponent<Rigidbody>("Rigidbody");
  registry.AddComponent<Joint>("Joint");
  registry.AddAsset<PhysicsConfig>("PhysicsConfig");
  // The registered name differs from the class name here, so content must say TriangleMesh, not
  // TriangleMeshAsset.
  registry.AddAsset<TriangleMeshAsset>("TriangleMesh");
}

}  // namespace engine::physics
