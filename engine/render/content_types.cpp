#include "engine/render/content_types.h"

#include "engine/assets/type_registry.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/model.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/render/virtual_camera.h"

namespace engine::render {

void RegisterContentTypes() {
  auto& registry = assets::TypeRegistry::Global();
  registry.AddAsset<Material>("Material");
  registry.AddAsset<Texture>("Texture");
  registry.AddAsset<Model>("Model");
  registry.AddComponent<MeshRenderer>("MeshRenderer");
  registry.AddComponent<SkinnedMeshRenderer>("SkinnedMeshRenderer");
  registry.AddComponent<LineRenderer>("LineRenderer");
  registry.AddComponent<TrailRenderer>("TrailRenderer");
  registry.AddComponent<ParticleSystem>("ParticleSystem");
  registry.AddComponent<Camera>("Camera");
  registry.AddComponent<VirtualCamera>("VirtualCamera");
  registry.AddComponent<Light>("Light");
  registry.AddComponent<SpriteRenderer>("SpriteRenderer");
  registry.AddAsset<Sprite>("Sprite");
}

}  // namespace engine::render
