#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/detail/animator_runtime.h"
#include "engine/anim/detail/sampling.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/type_name.h"

// One step of an animator: state times, key-frame events, transitions, then the bones' pose.
namespace engine::anim {

using detail::CompiledState;
using detail::CompiledTransition;
using detail::LayerRuntime;

namespace {

// If and IfNot read only `b`, which also holds a trigger. The numeric modes read the float field
// for a Float parameter and the int, converted to float, otherwise. Equals and NotEqual compare
// exactly, with no tolerance.
bool Holds(const detail::CompiledCondition& c, const detail::ParameterValue& v,
           AnimatorParameterType type) {
  const float value = type == AnimatorParameterType::Float ? v.f : static_cast<float>(v.i);
  switch (c.mode) {
    case ConditionMode::If:
      return v.b;
    case ConditionMode::IfNot:
      return !v.b;
    case ConditionMode::Greater:
      return value > c.threshold;
    case ConditionMode::Less:
      return value < c.threshold;
    case ConditionMode::Equals:
      return value == c.threshold;
    case ConditionMode::NotEqual:
      return value != c.threshold;
  }
  return false;
}

// Calls every receiver on the object; false if none took the event.
bool Deliver(GameObject& object, const AnimationEvent& event) {
  bool taken = false;
  const auto& components = object.Components();
  for (std::size_t i = 0; i < components.size(); ++i) {
    Component& c = *components[i];
    auto* receiver = dynamic_cast<AnimationEventReceiver*>(&c);
    if (receiver == nullptr || !c.IsActiveAndEnabled()) continue;
    try {
      // The call stands left of `||` so that it runs even when an earlier receiver took the event;
      // the other way round, short-circuiting would skip it.
      taken = receiver->OnAnimationEvent(event) || taken;
    } catch (const std::exception& e) {
      // A receiver that throws still counts as taking the event, so the caller does not add its
      // "no component takes" warning to this error.
      taken = true;
      Log::Error("Animation event '" + event.function + "' of " + TypeName(typeid(c)) + " on '" +
                 object.Path() + "' failed: " + e.what() + "; the animation goes on.");
    }
  }
  return taken;
}

// Child names from `root` ("Arm/Hand"); null when one is missing.
Transform* FindBone(Transform& root, const std::string& path) {
  // An empty path never enters the loop and gives `root` itself.
  Transform* at = &root;
  std::size_t start = 0;
  while (at != nullptr && start < path.size()) {
    const std::size_t slash = path.find('/', start);
    // For "Arm/Hand" the first pass cuts [0, 3) and moves start to 4. The second finds no slash,
    // and substr cuts the oversized count down to the rest, "Hand".
    const std::string name = path.substr(start, slash - start);
    Transform* found = nullptr;
    for (Transform* child : at->Children())
      if (found == nullptr && child->GetGameObject().Name() == name) found = child;
    at = found;
    start = slash == std::string::npos ? path.size() : slash + 1;
  }
  return at;
}

// Whether an event at `t` fires in a step from `from` to `to`: in (from, to], or at 0 when the
// state has just begun.
bool InWindow(float t, float from, float to) {
  return (t > from || (from == 0.0f && t == 0.0f)) && t <= to;
}

bool ConditionsHold(const detail::AnimatorRuntime& r, const CompiledTransition& t) {
  for (const detail::CompiledCondition& c : t.conditions) {
    const auto type = r.compiled->parameters[static_cast<std::size_t>(c.parameter)].type;
    if (!Holds(c, r.values[static_cast<std::size_t>(c.parameter)], type)) return false;
  }
  return true;
}

// A trigger stays set until a transition that tests it is taken, however long that takes.
void ConsumeTriggers(detail::AnimatorRuntime& r, const CompiledTransition& t) {
  for (const detail::CompiledCondition& c : t.conditions) {
    if (r.compiled->parameters[static_cast<std::size_t>(c.parameter)].type ==
        AnimatorParameterType::Trigger)
      r.values[static_cast<std::size_t>(c.parameter)].b = false;
  }
}

// Jumps to the transition's state, or starts fading to it.
void StartTransition(LayerRuntime& l, const CompiledTransition& t) {
  if (t.duration <= 0.0f) {
    l.state = t.to;
    l.time = 0.0f;
  } else {
    l.next = t.to;
    l.nextTime = 0.0f;
    l.fadeElapsed = 0.0f;
    l.fadeDuration = t.duration;
  }
}

// Takes the first transition of `list` that may leave the state now; false if none.
bool TakeTransition(detail::AnimatorRuntime& r, LayerRuntime& l,
                    const std::vector<CompiledTransition>& list, float normalized) {
  for (const CompiledTransition& t : list) {
    if (t.conditions.empty() && !t.hasExitTime) continue;
    if (t.hasExitTime && normalized < t.exitTime) continue;
    if (!ConditionsHold(r, t)) continue;
    ConsumeTriggers(r, t);
    StartTransition(l, t);
    return true;
  }
  return false;
}

// A curve's bone, looked up again once per rebuild.
Transform* BoneOf(detail::AnimatorRuntime::Bone& slot, Transform& root, const std::string& path,
                  unsigned rebuild) {
  if (slot.lookedUpIn != rebuild) {
    slot.transform = Ref<Transform>(FindBone(root, path));
    slot.lookedUpIn = rebuild;
  }
  return slot.transform.Get();
}

// How far a cross-fade has come, 0 to 1.
float FadeShare(const LayerRuntime& l) {
  return l.next >= 0 && l.fadeDuration > 0.0f
             ? std::clamp(l.fadeElapsed / l.fadeDuration, 0.0f, 1.0f)
             : 0.0f;
}

// Moves a bone a `share` of the way to its curves' pose at `t`.
void Blend(Transform& bone, const BoneCurve& curve, float t, float share) {
  if (!curve.position.empty())
    bone.SetLocalPosition(glm::mix(bone.LocalPosition(), detail::Sample(curve.position, t), share));
  if (!curve.rotation.empty())
    bone.SetLocalRotation(
        glm::slerp(bone.LocalRotation(), detail::Sample(curve.rotation, t), share));
  if (!curve.scale.empty())
    bone.SetLocalScale(glm::mix(bone.LocalScale(), detail::Sample(curve.scale, t), share));
}

}  // namespace

void Animator::LookUpBones() {
  detail::AnimatorRuntime& r = *runtime_;
  r.stateBones.resize(r.compiled->layers.size());
  for (std::size_t li = 0; li < r.compiled->layers.size(); ++li) {
    const detail::CompiledLayer& layer = r.compiled->layers[li];
    r.stateBones[li].resize(layer.states.size());
    for (std::size_t si = 0; si < layer.states.size(); ++si) {
      const CompiledState& s = layer.states[si];
      detail::AnimatorRuntime::StateBones& cached = r.stateBones[li][si];
      cached.clip = ClipOf(s);
      cached.bones.clear();
      if (cached.clip == nullptr) continue;
      for (const BoneCurve& curve : cached.clip->curves) {
        detail::AnimatorRuntime::Bone& slot = r.bones[curve.path];
        cached.bones.push_back(&slot);
        if (slot.lookedUpIn == r.rebuilds) continue;
        // One missing now is looked for again when its curve is first played.
        if (Transform* bone = FindBone(GetTransform(), curve.path)) {
          slot.transform = Ref<Transform>(bone);
          slot.lookedUpIn = r.rebuilds;
        }
      }
    }
  }
}

void Animator::Advance(float seconds) {
  const detail::AnimatorRuntime& r = *runtime_;
  if (r.compiled == nullptr || !IsActiveAndEnabled()) return;
  const float dt = seconds * speed_;
  for (std::size_t li = 0; li < r.layers.size(); ++li)
    if (!AdvanceLayer(li, dt)) return;
  Pose();
}

bool Animator::AdvanceLayer(std::size_t li, float dt) {
  detail::AnimatorRuntime& r = *runtime_;
  LayerRuntime& l = r.layers[li];
  const detail::CompiledLayer& layer = r.compiled->layers[li];
  if (l.state < 0) return true;
  const CompiledState& current = layer.states[static_cast<std::size_t>(l.state)];
  if (!AdvanceState(current, l.time, dt)) return false;
  if (l.next >= 0) return AdvanceFade(layer, l, dt);
  const float normalized = l.time / detail::PassLength(ClipOf(current));
  if (!TakeTransition(r, l, layer.anyState, normalized))
    TakeTransition(r, l, current.transitions, normalized);
  return true;
}

bool Animator::AdvanceState(const CompiledState& state, float& time, float dt) {
  const float before = time;
  time += dt * state.speed;
  return FireEvents(ClipOf(state), before, time);
}

bool Animator::AdvanceFade(const detail::CompiledLayer& layer, LayerRuntime& l, float dt) {
  const CompiledState& next = layer.states[static_cast<std::size_t>(l.next)];
  if (!AdvanceState(next, l.nextTime, dt)) return false;
  l.fadeElapsed += std::abs(dt);
  if (l.fadeElapsed >= l.fadeDuration) {
    l.state = l.next;
    l.time = l.nextTime;
    l.next = -1;
  }
  return true;
}

bool Animator::FireEvents(const AnimationClip* clip, float from, float to) {
  if (clip == nullptr || to <= from || clip->events.empty()) return true;
  const float length = detail::PassLength(clip);
  const int firstPass = clip->loop ? static_cast<int>(std::floor(from / length)) : 0;
  const int lastPass = clip->loop ? static_cast<int>(std::floor(to / length)) : 0;
  for (int pass = firstPass; pass <= lastPass && pass - firstPass < 64; ++pass) {
    for (const AnimationEvent& e : clip->events) {
      if (!InWindow(static_cast<float>(pass) * length + e.time, from, to)) continue;
      FireEvent(*clip, e);
      if (!IsActiveAndEnabled()) return false;
    }
  }
  return true;
}

void Animator::FireEvent(const AnimationClip& clip, const AnimationEvent& event) {
  GameObject& object = GetGameObject();
  if (!Deliver(object, event))
    Log::Warning("Animator on '" + object.Path() + "': no component takes the event '" +
                 event.function + "' of clip '" + clip.name + "'.");
}

void Animator::Pose() {
  const detail::AnimatorRuntime& r = *runtime_;
  for (std::size_t li = 0; li < r.layers.size(); ++li) {
    const LayerRuntime& l = r.layers[li];
    if (l.state < 0) continue;
    const float weight = li == 0 ? 1.0f : l.weight;
    if (weight <= 0.0f) continue;
    ApplyState(li, l.state, l.time, weight);
    if (l.next >= 0) ApplyState(li, l.next, l.nextTime, weight * FadeShare(l));
  }
}

void Animator::ApplyState(std::size_t li, int state, float time, float share) {
  detail::AnimatorRuntime& r = *runtime_;
  const auto si = static_cast<std::size_t>(state);
  const AnimationClip* clip = ClipOf(r.compiled->layers[li].states[si]);
  if (clip == nullptr || share <= 0.0f) return;
  const float t = detail::ClipTime(*clip, time);
  // The rebuild's entries, unless the clip changed since (an override set without one).
  const detail::AnimatorRuntime::StateBones& cached = r.stateBones[li][si];
  const bool useCached = cached.clip == clip && cached.bones.size() == clip->curves.size();
  for (std::size_t ci = 0; ci < clip->curves.size(); ++ci) {
    const BoneCurve& curve = clip->curves[ci];
    detail::AnimatorRuntime::Bone& slot = useCached ? *cached.bones[ci] : r.bones[curve.path];
    if (Transform* bone = BoneOf(slot, GetTransform(), curve.path, r.rebuilds))
      Blend(*bone, curve, t, share);
  }
}

const AnimationClip* Animator::ClipOf(const CompiledState& state) const {
  return overrides_ != nullptr ? overrides_->Resolve(state.clip) : state.clip;
}

}  // namespace engine::anim
