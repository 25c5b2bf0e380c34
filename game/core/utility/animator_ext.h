#pragma once

#include <optional>
#include <string_view>

#include "engine/anim/animator.h"

namespace Utility {

// Questions about what an animator shows, asked of its dominant layer: the one with the highest
// weight (the first of equals, so the base layer wins a tie).
class AnimatorExt {
 public:
  // The dominant layer's index; none for an animator without layers.
  static std::optional<int> GetHighestWeightLayer(const engine::anim::Animator& animator);
  // Whether the dominant layer's current state goes by `stateName` (its full path, path in the
  // layer or short name).
  static bool IsPlayingState(const engine::anim::Animator& animator, std::string_view stateName);
  // Whether the dominant layer is cross-fading into another state.
  static bool IsInTransition(const engine::anim::Animator& animator);
};

}  // namespace Utility
