#pragma once

#include <vector>

#include "engine/anim/animator_controller.h"

namespace engine::anim::detail {

// Seconds of one pass through a clip at speed 1: 1 for no clip or one without a length.
inline float PassLength(const AnimationClip* clip) {
  return clip != nullptr && clip->length > 0.0f ? clip->length : 1.0f;
}

// The time inside a clip for a state time: wrapped for a looping clip, held at the ends
// otherwise.
float ClipTime(const AnimationClip& clip, float stateTime);

Vector3 Sample(const std::vector<Vector3Key>& keys, float time);
Quaternion Sample(const std::vector<RotationKey>& keys, float time);

}  // namespace engine::anim::detail
