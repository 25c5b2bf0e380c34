/*
 * Binds the names used in content to the player's component types, and registers the spline types
 * along with them, so a caller needs just this one call.
 */
#include "game/level/player/content_types.h"

#include "engine/assets/type_registry.h"
#include "engine/spline/content_types.h"
#include "game/level/player/player_controller.h"
#include "game/level/player/player_movement.h"
#include "game/level/player/stats_tracker.h"

namespace Player {

void RegisterContentTypes() {
  engine::spline::RegisterContentTypes();
  auto& registry = engine::assets::TypeRegistry::Global();
  registry.AddComponent<PlayerController>("PlayerController");
  registry.AddComponent<StatsTracker>("StatsTracker");
  registry.AddComponent<PlayerMovement>("PlayerMovement");
}

}  // namespace Player
