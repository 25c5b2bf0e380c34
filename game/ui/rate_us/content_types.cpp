#include "game/ui/rate_us/content_types.h"

#include "engine/assets/type_registry.h"
#include "game/ui/rate_us/rate_us_screen.h"
#include "game/ui/rate_us/star_button.h"

namespace UI::RateUs {

void RegisterContentTypes() {
  auto& registry = engine::assets::TypeRegistry::Global();
  registry.AddComponent<StarButton>("StarButton");
  registry.AddComponent<RateUsScreen>("RateUsScreen");
}

}  // namespace UI::RateUs
