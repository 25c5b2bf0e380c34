/*
 * Plain data the animator plays from, in which states and parameters refer to each other by index,
 * so reordering a vector breaks the indices into it.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/anim/animator_controller.h"

namespace engine::anim::detail {

struct CompiledCondition {
  int parameter = -1;
  ConditionMode mode = ConditionMode::If;
  float threshold = 0.0f;
};

// `to` indexes the states of the same layer. `exitTime` counts clip lengths, not seconds, and
// matters only with `hasExitTime`; a `duration` of 0 switches at once.
struct CompiledTransition {
  int to = -1;
  std::vector<CompiledCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1.0f;
  float duration = 0.0f;
};

struct CompiledState {
  std::string path;      // within its layer: "Idle.Card_idle"
  std::string fullPath;  // with the layer: "Base Layer.Idle.Card_idle"
  std::string shortName;
  const AnimationClip* clip = nullptr;
  float speed = 1.0f;
  std::vector<CompiledTransition> transitions;
};

struct CompiledLayer {
  std::string name;
  float weight = 1.0f;
  int defaultState = -1;
  std::vector<CompiledState> states;
  std::vector<CompiledTransition> anyState;
};

struct CompiledController {
  std::vector<AnimatorParameter> parameters;
  std::vector<CompiledLayer> layers;

  int FindParameter(std::string_view name) const;
};

}  // namespace engine::anim::detail
