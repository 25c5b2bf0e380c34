#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/math.h"
#include "engine/math/ray.h"
#include "engine/render/camera.h"

namespace Hands {

// How far along a tap's ray the hand swings to.
inline constexpr float kTapReach = 20.0f;

// The main camera's ray through a tap's screen point. The camera is looked up once and again
// whenever it is gone; without one the tap is reported (for `owner`) and dropped.
std::optional<engine::Ray> TapRay(engine::Ref<engine::render::Camera>& camera,
                                  engine::Vector2 screenPoint, const engine::Component& owner);

}  // namespace Hands
