/*
 * Advance walks the layers twice. The first walk moves the layers' clocks, fires the events those
 * clocks passed, then either carries on a cross-fade or looks for a transition. The second samples
 * the clips and writes local transforms, so it works from the states the first walk settled on.
 * Both share runtime_: the layer states, the parameter values and the bone slots that LookUpBones
 * prepares per state. Event receivers run in the middle of the first walk and may disable the
 * animator, which ends the step before any pose is written.
 */
#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <exception>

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

}  // namespace

// Keeps pointers to entries of r.bones, which stay valid as the map grows because unordered_map
// never moves its elements; erasing an entry would leave them dangling. `rebuilds` must be above 0
// here, since a new slot starts with lookedUpIn 0 and would otherwise pass for one already
// searched.
void Animator::LookUpBones() {
  detail::AnimatorRuntime& r = *runtime_;
  r.stateBones.resize(r.compiled->layers.size());
  for (std::size_t li = 0; li < r.compiled->layers.size(); ++li) {
    const detail::CompiledLayer& layer = r.compiled->layers[li];
    r.stateBones[li].resize(layer.states.size());
    for (std::size_t si = 0; si < layer.states.size(); ++si) {
      const CompiledState& s = layer.states[si];
      detail::AnimatorRuntime::StateBones& cached = r.stateBones[li][si];
      cached.clip = overrides_ != nullptr ? overrides_->Resolve(s.clip) : s.clip;
      cached.bones.clear();
      if (cached.clip == nullptr) continue;
      for (const BoneCurve& curve : cached.clip->curves) {
        detail::AnimatorRuntime::Bone& slot = r.bones[curve.path];
        cached.bones.push_back(&slot);
        // Curves with the same path share one slot, so the hierarchy is searched once for all the
        // states that move that bone.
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
  detail::AnimatorRuntime& r = *runtime_;
  if (r.compiled == nullptr || !IsActiveAndEnabled()) return;
  const float dt = seconds * speed_;
  GameObject& object = GetGameObject();
  auto clipOf = [this](const CompiledState& s) {
    return overrides_ != nullptr ? overrides_->Resolve(s.clip) : s.clip;
  };
  // Events whose time lies in (from, to], plus those at 0 when the state has just begun.
  auto fire = [&](const AnimationClip* clip, float from, float to) {
    // Nothing fires when the clock stood still or ran backwards.
    if (clip == nullptr || to <= from || clip->events.empty()) return true;
    const float length = clip->length > 0.0f ? clip->length : 1.0f;
    // State time is not wrapped, so a looping clip is unrolled into passes. With length 1, a step
    // from 0.9 to 1.2 covers passes 0 and 1, and an event at 0.1 fires at 1.1. A clip that does
    // not loop has only pass 0, so its events do not repeat once the time has run past them.
    const int firstPass = clip->loop ? static_cast<int>(std::floor(from / length)) : 0;
    const int lastPass = clip->loop ? static_cast<int>(std::floor(to / length)) : 0;
    // At most 64 passes are handled per step, which bounds the work when a step is huge or a clip
    // very short; events of later passes are dropped.
    for (int pass = firstPass; pass <= lastPass && pass - firstPass < 64; ++pass) {
      for (const AnimationEvent& e : clip->events) {
        const float t = static_cast<float>(pass) * length + e.time;
        // The open lower end keeps an event on a step's boundary from firing in both steps. Time 0
        // has no earlier step to catch it, hence the extra case.
        if (!((t > from || (from == 0.0f && t == 0.0f)) && t <= to)) continue;
        if (!Deliver(object, e))
          Log::Warning("Animator on '" + object.Path() + "': no component takes the event '" +
                       e.function + "' of clip '" + clip->name + "'.");
        // The receiver may just have disabled the animator; false makes Advance stop at once, with
        // the remaining events, layers and the pose left undone.
        if (!IsActiveAndEnabled()) return false;
      }
    }
    return true;
  };
  auto conditionsHold = [&](const CompiledTransition& t) {
    for (const detail::CompiledCondition& c : t.conditions) {
      const auto type = r.compiled->parameters[static_cast<std::size_t>(c.parameter)].type;
      if (!Holds(c, r.values[static_cast<std::size_t>(c.parameter)], type)) return false;
    }
    return true;
  };

  for (std::size_t li = 0; li < r.layers.size(); ++li) {
    LayerRuntime& l = r.layers[li];
    const detail::CompiledLayer& layer = r.compiled->layers[li];
    if (l.state < 0) continue;
    const CompiledState& current = layer.states[static_cast<std::size_t>(l.state)];
    const float before = l.time;
    l.time += dt * current.speed;
    if (!fire(clipOf(current), before, l.time)) return;
    // During a cross-fade both states keep playing and firing events, and no transition is tested
    // until the fade is over.
    if (l.next >= 0) {
      const CompiledState& next = layer.states[static_cast<std::size_t>(l.next)];
      const float nextBefore = l.nextTime;
      l.nextTime += dt * next.speed;
      if (!fire(clipOf(next), nextBefore, l.nextTime)) return;
      // The absolute value lets a fade finish under a negative speed too. With a duration of 0.25
      // and steps of 0.1 it ends on the third step, at 0.3.
      l.fadeElapsed += std::abs(dt);
      if (l.fadeElapsed >= l.fadeDuration) {
        l.state = l.next;
        // The new state goes on from the time it reached while fading in, so its clip does not
        // jump.
        l.time = l.nextTime;
        l.next = -1;
      }
      continue;
    }
    // Counts passes without wrapping: 3 seconds into a 2 second clip is 1.5. An exit time of 1 is
    // thus met at the end of the first pass and stays met. With no clip or no length, this is
    // simply seconds.
    const float normalized = l.time / (clipOf(current) != nullptr && clipOf(current)->length > 0.0f
                                           ? clipOf(current)->length
                                           : 1.0f);
    auto take = [&](const std::vector<CompiledTransition>& list) {
      for (const CompiledTransition& t : list) {
        // With neither a condition nor an exit time, nothing could hold the transition back, so it
        // is never taken.
        if (t.conditions.empty() && !t.hasExitTime) continue;
        if (t.hasExitTime && normalized < t.exitTime) continue;
        if (!conditionsHold(t)) continue;
        // Triggers are cleared only once a transition is taken. The values are shared by the
        // layers, so a later layer no longer sees a trigger that an earlier one used up.
        for (const detail::CompiledCondition& c : t.conditions) {
          if (r.compiled->parameters[static_cast<std::size_t>(c.parameter)].type ==
              AnimatorParameterType::Trigger)
            r.values[static_cast<std::size_t>(c.parameter)].b = false;
        }
        // An instant switch shows the new state at time 0 in this very step; its events at 0 fire
        // on the next step that moves its time forward.
        if (t.duration <= 0.0f) {
          l.state = t.to;
          l.time = 0.0f;
        } else {
          l.next = t.to;
          l.nextTime = 0.0f;
          l.fadeElapsed = 0.0f;
          l.fadeDuration = t.duration;
        }
        return true;
      }
      return false;
    };
    // The first match in list order wins, and the any-state list goes before the state's own
    // transitions.
    if (!take(layer.anyState)) take(current.transitions);
  }

  // The pose: each layer over the ones before it, cross-fades within a layer.
  for (std::size_t li = 0; li < r.layers.size(); ++li) {
    const LayerRuntime& l = r.layers[li];
    if (l.state < 0) continue;
    // The first layer has nothing beneath it and plays at full weight, whatever its stored weight.
    const float weight = li == 0 ? 1.0f : l.weight;
    if (weight <= 0.0f) continue;
    const detail::CompiledLayer& layer = r.compiled->layers[li];
    const float fade = l.next >= 0 && l.fadeDuration > 0.0f
                           ? std::clamp(l.fadeElapsed / l.fadeDuration, 0.0f, 1.0f)
                           : 0.0f;
    auto apply = [&](int state, float time, float share) {
      const CompiledState& s = layer.states[static_cast<std::size_t>(state)];
      const AnimationClip* clip = clipOf(s);
      if (clip == nullptr || share <= 0.0f) return;
      const float t = detail::ClipTime(*clip, time);
      // The rebuild's entries, unless the clip changed since (an override set without one).
      const detail::AnimatorRuntime::StateBones& cached =
          r.stateBones[li][static_cast<std::size_t>(state)];
      // Slots and curves are paired by index, so the counts must agree as well as the clip.
      const bool useCached = cached.clip == clip && cached.bones.size() == clip->curves.size();
      for (std::size_t ci = 0; ci < clip->curves.size(); ++ci) {
        const BoneCurve& curve = clip->curves[ci];
        detail::AnimatorRuntime::Bone& slot = useCached ? *cached.bones[ci] : r.bones[curve.path];
        // The slot is stamped even when the search finds nothing, so a missing bone costs one
        // search per rebuild rather than one per frame.
        if (slot.lookedUpIn != r.rebuilds) {
          slot.transform = Ref<Transform>(FindBone(GetTransform(), curve.path));
          slot.lookedUpIn = r.rebuilds;
        }
        Transform* bone = slot.transform.Get();
        if (bone == nullptr) continue;
        // Sample needs at least one key, and a channel without keys leaves that part of the bone
        // alone. The result is mixed into what the bone holds now, so a share of 1 replaces it.
        if (!curve.position.empty())
          bone->SetLocalPosition(
              glm::mix(bone->LocalPosition(), detail::Sample(curve.position, t), share));
        if (!curve.rotation.empty())
          bone->SetLocalRotation(
              glm::slerp(bone->LocalRotation(), detail::Sample(curve.rotation, t), share));
        if (!curve.scale.empty())
          bone->SetLocalScale(glm::mix(bone->LocalScale(), detail::Sample(curve.scale, t), share));
      }
    };
    // Order matters: the fading-in state is blended over the current one. At weight 1 and fade
    // 0.25 a bone ends up with 75% of the current pose and 25% of the next.
    apply(l.state, l.time, weight);
    if (l.next >= 0) apply(l.next, l.nextTime, weight * fade);
  }
}

}  // namespace engine::anim
