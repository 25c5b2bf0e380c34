#pragma once

#include <functional>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/subscription.h"
#include "engine/math/math.h"
#include "engine/math/ray.h"
#include "engine/render/camera.h"
#include "engine/rx/subject.h"

namespace Hands {

// How far along a tap's ray the hand swings to.
inline constexpr float kTapReach = 20.0f;

// The main camera's ray through a tap's screen point. The camera is looked up once and again
// whenever it is gone; without one the tap is reported (for `owner`) and dropped.
std::optional<engine::Ray> TapRay(engine::Ref<engine::render::Camera>& camera,
                                  engine::Vector2 screenPoint, const engine::Component& owner);

// Control turning on (with the taps to hear) drops any earlier tap subscription and listens
// anew; turning off (no taps) drops it.
void ListenToTaps(engine::CompositeDisposable& events, engine::rx::Subject<engine::Vector2>* taps,
                  std::function<void(engine::Vector2)> onTap);

}  // namespace Hands
