#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation_event.h"
#include "engine/assets/asset.h"
#include "engine/assets/describe.h"
#include "engine/math/math.h"

namespace engine {
class GameObject;
}

namespace engine::anim {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };
enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Trigger;
  float defaultFloat = 0.0f;
  int defaultInt = 0;
  bool defaultBool = false;
  static void Describe(assets::TypeDescription<AnimatorParameter>& d);
};

struct Vector3Key {
  float time = 0.0f;
  Vector3 value{0.0f};
  static void Describe(assets::TypeDescription<Vector3Key>& d);
};

struct RotationKey {
  float time = 0.0f;
  Quaternion value = IdentityRotation;
  static void Describe(assets::TypeDescription<RotationKey>& d);
};

// How one bone moves over a clip: keys sorted by time, linear between them. The path runs from
// the animator's object through child names ("Arm/Hand"); empty is the object itself.
struct BoneCurve {
  std::string path;
  std::vector<Vector3Key> position;
  std::vector<RotationKey> rotation;
  std::vector<Vector3Key> scale;
  static void Describe(assets::TypeDescription<BoneCurve>& d);
};

struct AnimationClip {
  std::string name;
  float length = 1.0f;
  bool loop = false;
  std::vector<AnimationEvent> events;
  std::vector<BoneCurve> curves;
  static void Describe(assets::TypeDescription<AnimationClip>& d);
};

struct AnimatorCondition {
  std::string parameter;
  ConditionMode mode = ConditionMode::If;
  float threshold = 0.0f;
  static void Describe(assets::TypeDescription<AnimatorCondition>& d);
};

// From a state ("Any" for every state) to another, when every condition holds and, with an exit
// time, once the state's normalized time has reached it.
struct AnimatorTransition {
  std::string from;
  std::string to;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1.0f;
  float duration = 0.1f;  // seconds of cross-fade
  static void Describe(assets::TypeDescription<AnimatorTransition>& d);
};

// A state; its name may carry the sub-machines it sits in ("Idle.Card_idle").
struct AnimatorState {
  std::string name;
  std::string clip;
  float speed = 1.0f;
  static void Describe(assets::TypeDescription<AnimatorState>& d);
};

struct AnimatorLayer {
  std::string name = "Base Layer";
  float weight = 1.0f;
  std::string defaultState;  // the first state when empty
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
  static void Describe(assets::TypeDescription<AnimatorLayer>& d);
};

namespace detail {
struct CompiledController;
}

// An animator's state machines: parameters, clips and layers, as a content asset
// ({"type": "AnimatorController", "fields": {...}}). Names are checked the first time an animator
// uses it: a state naming a missing clip plays nothing, a transition naming a missing state is
// left out, a missing default state falls back to the layer's first; each is logged once as an
// error naming the asset's file.
class AnimatorController : public assets::Asset {
 public:
  AnimatorController();
  ~AnimatorController() override;

  std::vector<AnimatorParameter> parameters;
  std::vector<AnimationClip> clips;
  std::vector<AnimatorLayer> layers;

  static void Describe(assets::TypeDescription<AnimatorController>& d);

  // The checked form; `user` is who asked, named in the messages (its path is made only when the
  // form is first made, so that asking again costs nothing).
  const detail::CompiledController& Compiled(const GameObject& user) const;
  // Drops the checked form after the fields were changed in code.
  void Invalidate();

 private:
  mutable std::unique_ptr<detail::CompiledController> compiled_;
};

struct ClipOverride {
  std::string original;     // a clip of the base controller
  std::string replacement;  // a clip of the override set
  static void Describe(assets::TypeDescription<ClipOverride>& d);
};

// The base controller's state machines with some clips replaced by name.
class AnimatorOverrideController : public assets::Asset {
 public:
  const AnimatorController* controller = nullptr;
  std::vector<AnimationClip> clips;
  std::vector<ClipOverride> overrides;

  static void Describe(assets::TypeDescription<AnimatorOverrideController>& d);

  // The clip to play in place of `original`, or `original` itself.
  const AnimationClip* Resolve(const AnimationClip* original) const;
};

}  // namespace engine::anim

template <>
struct engine::assets::EnumNames<engine::anim::AnimatorParameterType> {
  using T = engine::anim::AnimatorParameterType;
  static constexpr EnumEntry<T> kEntries[] = {
      {"Float", T::Float}, {"Int", T::Int}, {"Bool", T::Bool}, {"Trigger", T::Trigger}};
  static std::span<const EnumEntry<T>> Entries() { return kEntries; }
};

template <>
struct engine::assets::EnumNames<engine::anim::ConditionMode> {
  using T = engine::anim::ConditionMode;
  static constexpr EnumEntry<T> kEntries[] = {{"If", T::If},           {"IfNot", T::IfNot},
                                              {"Greater", T::Greater}, {"Less", T::Less},
                                              {"Equals", T::Equals},   {"NotEqual", T::NotEqual}};
  static std::span<const EnumEntry<T>> Entries() { return kEntries; }
};
