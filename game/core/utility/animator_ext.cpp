#include "game/core/utility/animator_ext.h"

namespace Utility {

std::optional<int> AnimatorExt::GetHighestWeightLayer(const engine::anim::Animator& animator) {
  std::optional<int> best;
  float bestWeight = 0.0f;
  for (int layer = 0; layer < animator.LayerCount(); ++layer) {
    const float weight = animator.GetLayerWeight(layer);
    if (!best || weight > bestWeight) {
      best = layer;
      bestWeight = weight;
    }
  }
  return best;
}

bool AnimatorExt::IsPlayingState(const engine::anim::Animator& animator,
                                 std::string_view stateName) {
  const std::optional<int> layer = GetHighestWeightLayer(animator);
  return layer && animator.GetCurrentStateInfo(*layer).IsName(stateName);
}

bool AnimatorExt::IsInTransition(const engine::anim::Animator& animator) {
  const std::optional<int> layer = GetHighestWeightLayer(animator);
  return layer && animator.IsInTransition(*layer);
}

}  // namespace Utility
