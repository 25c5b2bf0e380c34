/*
 * Adds the navigation surface and agent to the global type registry, each under a fixed string
 * name.
 */
#include "engine/nav/content_types.h"

#include "engine/assets/type_registry.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_mesh_surface.h"

namespace engine::nav {

void RegisterContentTypes() {
  auto& registry = assets::TypeRegistry::Global();
  registry.AddComponent<NavMeshSurface>("NavMeshSurface");
  registry.AddComponent<NavMeshAgent>("NavMeshAgent");
}

}  // namespace engine::nav
