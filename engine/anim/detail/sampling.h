#pragma once

#include <vector>

#include "engine/anim/animator_controller.h"

namespace engine::anim::detail {

// The time inside a clip for a state time: wrapped for a looping clip, held at the ends
// otherwise.
float ClipTime(const AnimationClip& clip, float stateTime);

Vector3 Sample(const std::vector<Vector3Key>& keys, float time);
Quaternion Sample(const std::vector<RotationKey>& keys, float time);

}  // namespace engine::anim::detail
