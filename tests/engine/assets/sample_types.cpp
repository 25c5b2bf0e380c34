/*
 * Registers the sample types under the names that the test content uses for them.
 */
#include "tests/engine/assets/sample_types.h"

#include "engine/assets/field_codec.h"
#include "engine/assets/type_registry.h"

namespace samples {

// Runs again for each test, so repeated registration must be harmless.
void RegisterSampleTypes() {
  auto& registry = engine::assets::TypeRegistry::Global();
  registry.AddComponent<Probe>("Probe");
  registry.AddComponent<Marker>("Marker");
  registry.AddAsset<Settings>("Settings");
}

}  // namespace samples
