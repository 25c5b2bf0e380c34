#include "game/services/content_types.h"

#include "engine/assets/type_registry.h"
#include "game/services/ad_overlay.h"
#include "game/services/ad_service.h"
#include "game/services/ad_service_settings.h"

namespace Services {

void RegisterContentTypes() {
  auto& registry = engine::assets::TypeRegistry::Global();
  registry.AddComponent<AdService>("AdService");
  registry.AddComponent<AdOverlay>("AdOverlay");
  registry.AddAsset<AdServiceSettings>("AdServiceSettings");
}

}  // namespace Services
