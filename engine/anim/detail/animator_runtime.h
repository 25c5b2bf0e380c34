#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/anim/detail/compiled_controller.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace engine::anim::detail {

struct ParameterValue {
  float f = 0.0f;
  int i = 0;
  bool b = false;
};

struct LayerRuntime {
  int state = -1;
  float time = 0.0f;  // seconds into the state's clip, before wrapping
  int next = -1;      // the state being faded to, or -1
  float nextTime = 0.0f;
  float fadeElapsed = 0.0f;
  float fadeDuration = 0.0f;
  float weight = 1.0f;
};

struct AnimatorRuntime {
  const CompiledController* compiled = nullptr;
  std::vector<ParameterValue> values;
  std::vector<LayerRuntime> layers;
  // A curve's bone, and the rebuild it was looked up in.
  struct Bone {
    Ref<Transform> transform;
    unsigned lookedUpIn = 0;
  };
  std::unordered_map<std::string, Bone> bones;  // by path
  unsigned rebuilds = 0;
  // Each state's clip as of the last rebuild and its curves' entries in `bones`, by layer and
  // state: a frame's pose needs no look-up by path.
  struct StateBones {
    const AnimationClip* clip = nullptr;
    std::vector<Bone*> bones;
  };
  std::vector<std::vector<StateBones>> stateBones;
};

}  // namespace engine::anim::detail
