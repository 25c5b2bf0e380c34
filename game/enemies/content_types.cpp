#include "game/enemies/content_types.h"

#include "engine/assets/type_registry.h"
#include "game/enemies/elements/symbol.h"

namespace Enemies {

void RegisterContentTypes() {
  engine::assets::TypeRegistry::Global().AddAsset<Data::Symbol>("Symbol");
}

}  // namespace Enemies
