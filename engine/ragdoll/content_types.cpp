/*
 * Adds `Puppet` to the global type registry, under the name "Puppet".
 */
#include "engine/ragdoll/content_types.h"

#include "engine/assets/type_registry.h"
#include "engine/ragdoll/puppet.h"

namespace engine::ragdoll {

void RegisterContentTypes() {
  assets::TypeRegistry::Global().AddComponent<Puppet>("Puppet");
}

}  // namespace engine::ragdoll
