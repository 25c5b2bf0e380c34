/*
 * Ties the names used for the animator component and its two controller assets to their C++ types
 * in the global type registry.
 */
#include "engine/anim/content_types.h"

#include "engine/anim/animator.h"
#include "engine/assets/type_registry.h"

namespace engine::anim {

void RegisterContentTypes() {
  auto& registry = assets::TypeRegistry::Global();
  registry.AddComponent<Animator>("Animator");
  registry.AddAsset<AnimatorController>("AnimatorController");
  registry.AddAsset<AnimatorOverrideController>("AnimatorOverrideController");
}

}  // namespace engine::anim
