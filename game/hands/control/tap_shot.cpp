/*
 * Converts a screen point to a ray, keeping the main camera in the caller's reference between
 * taps.
 */
#include "game/hands/control/tap_shot.h"

#include "engine/core/log.h"
#include "game/core/utility/engine_ext.h"

namespace Hands {

std::optional<engine::Ray> TapRay(engine::Ref<engine::render::Camera>& camera,
                                  engine::Vector2 screenPoint, const engine::Component& owner) {
  // The lookup runs only while the reference is empty, so a tap made after a failed one tries
  // again.
  if (!camera) camera = engine::render::Camera::Main();
  if (!camera) {
    engine::Log::Warning(Utility::EngineExt::ComponentName(owner) +
                         "No camera shows the scene; the tap is dropped.");
    return std::nullopt;
  }
  return camera->ScreenPointToRay(screenPoint);
}

}  // namespace Hands
