/*
 * Turns tap screen points into rays for the hands and keeps their tap subscription, with the
 * camera reference and the subscription set both held by the caller.
 */
#include "game/hands/control/taps.h"

#include "engine/core/log.h"
#include "game/core/utility/engine_ext.h"

namespace Hands {

std::optional<engine::Ray> TapRay(engine::Ref<engine::render::Camera>& camera,
                                  engine::Vector2 screenPoint, const engine::Component& owner) {
  if (!camera) camera = engine::render::Camera::Main();
  if (!camera) {
    engine::Log::Warning(Utility::EngineExt::ComponentName(owner) +
                         "No camera shows the scene; the tap is dropped.");
    return std::nullopt;
  }
  return camera->ScreenPointToRay(screenPoint);
}

void ListenToTaps(engine::CompositeDisposable& events, engine::rx::Subject<engine::Vector2>* taps,
                  std::function<void(engine::Vector2)> onTap) {
  // Disposed before the null check, so turning on and turning off both pass here, and turning on
  // twice leaves one subscription, not two.
  events.Dispose();
  if (taps == nullptr) return;
  events = engine::CompositeDisposable();
  events.Add(taps->Subscribe([onTap = std::move(onTap)](const engine::Vector2& at) { onTap(at); }));
}

}  // namespace Hands
