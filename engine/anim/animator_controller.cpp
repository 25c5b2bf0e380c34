/*
 * Turns an animator controller's content, where states, clips and parameters refer to each other
 * by name, into a checked form that uses indexes and pointers. The Describe functions tie content
 * field names to members, and Compiled builds the checked form on first use and keeps it until
 * Invalidate drops it. Broken names are logged while building and then replaced or left out, so
 * whoever runs the form need not check them again. An override set stays outside that form and
 * swaps clips by name on each Resolve call.
 */
#include "engine/anim/animator_controller.h"

#include "engine/anim/detail/compiled_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine::anim {

void AnimationEvent::Describe(assets::TypeDescription<AnimationEvent>& d) {
  d.Field("time", &AnimationEvent::time)
      .Field("function", &AnimationEvent::function)
      .Field("stringParameter", &AnimationEvent::stringParameter)
      .Field("floatParameter", &AnimationEvent::floatParameter)
      .Field("intParameter", &AnimationEvent::intParameter);
}

// An animator copies all three defaults whatever the type, and the type decides which one is read.
// A trigger shares the bool, so defaultBool set to true makes it start out set.
void AnimatorParameter::Describe(assets::TypeDescription<AnimatorParameter>& d) {
  d.Field("name", &AnimatorParameter::name)
      .Field("type", &AnimatorParameter::type)
      .Field("defaultFloat", &AnimatorParameter::defaultFloat)
      .Field("defaultInt", &AnimatorParameter::defaultInt)
      .Field("defaultBool", &AnimatorParameter::defaultBool);
}

void Vector3Key::Describe(assets::TypeDescription<Vector3Key>& d) {
  d.Field("time", &Vector3Key::time).Field("value", &Vector3Key::value);
}

void RotationKey::Describe(assets::TypeDescription<RotationKey>& d) {
  d.Field("time", &RotationKey::time).Field("value", &RotationKey::value);
}

void BoneCurve::Describe(assets::TypeDescription<BoneCurve>& d) {
  d.Field("path", &BoneCurve::path)
      .Field("position", &BoneCurve::position)
      .Field("rotation", &BoneCurve::rotation)
      .Field("scale", &BoneCurve::scale);
}

void AnimationClip::Describe(assets::TypeDescription<AnimationClip>& d) {
  d.Field("name", &AnimationClip::name)
      .Field("length", &AnimationClip::length)
      .Field("loop", &AnimationClip::loop)
      .Field("events", &AnimationClip::events)
      .Field("curves", &AnimationClip::curves);
}

void AnimatorCondition::Describe(assets::TypeDescription<AnimatorCondition>& d) {
  d.Field("parameter", &AnimatorCondition::parameter)
      .Field("mode", &AnimatorCondition::mode)
      .Field("threshold", &AnimatorCondition::threshold);
}

void AnimatorTransition::Describe(assets::TypeDescription<AnimatorTransition>& d) {
  d.Field("from", &AnimatorTransition::from)
      .Field("to", &AnimatorTransition::to)
      .Field("conditions", &AnimatorTransition::conditions)
      .Field("hasExitTime", &AnimatorTransition::hasExitTime)
      .Field("exitTime", &AnimatorTransition::exitTime)
      .Field("duration", &AnimatorTransition::duration);
}

void AnimatorState::Describe(assets::TypeDescription<AnimatorState>& d) {
  d.Field("name", &AnimatorState::name)
      .Field("clip", &AnimatorState::clip)
      .Field("speed", &AnimatorState::speed);
}

void AnimatorLayer::Describe(assets::TypeDescription<AnimatorLayer>& d) {
  d.Field("name", &AnimatorLayer::name)
      .Field("weight", &AnimatorLayer::weight)
      .Field("defaultState", &AnimatorLayer::defaultState)
      .Field("states", &AnimatorLayer::states)
      .Field("transitions", &AnimatorLayer::transitions);
}

void AnimatorController::Describe(assets::TypeDescription<AnimatorController>& d) {
  d.Field("parameters", &AnimatorController::parameters)
      .Field("clips", &AnimatorController::clips)
      .Field("layers", &AnimatorController::layers);
}

void ClipOverride::Describe(assets::TypeDescription<ClipOverride>& d) {
  d.Field("original", &ClipOverride::original).Field("replacement", &ClipOverride::replacement);
}

void AnimatorOverrideController::Describe(assets::TypeDescription<AnimatorOverrideController>& d) {
  d.Field("controller", &AnimatorOverrideController::controller)
      .Field("clips", &AnimatorOverrideController::clips)
      .Field("overrides", &AnimatorOverrideController::overrides);
}

// An override whose replacement is not among this set's clips is passed over without a message,
// and a later one for the same clip may still apply. The result may point into `clips`, so it
// lasts only while that vector is unchanged.
const AnimationClip* AnimatorOverrideController::Resolve(const AnimationClip* original) const {
  if (original == nullptr) return nullptr;
  for (const ClipOverride& o : overrides) {
    if (o.original != original->name) continue;
    for (const AnimationClip& c : clips)
      if (c.name == o.replacement) return &c;
  }
  return original;
}

namespace detail {

// The first of several parameters with one name is found. The index also fits the animator's
// runtime values, which are made in this order.
int CompiledController::FindParameter(std::string_view name) const {
  for (std::size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].name == name) return static_cast<int>(i);
  return -1;
}

}  // namespace detail

namespace {

// "Idle.Card_idle" gives "Card_idle"; a name without a dot is returned whole.
std::string ShortName(const std::string& path) {
  const auto dot = path.rfind('.');
  return dot == std::string::npos ? path : path.substr(dot + 1);
}

// Each state is tried by path and short name before the next one, so order decides: with
// "Idle.Run" before "Run", looking for "Run" finds "Idle.Run".
int FindState(const detail::CompiledLayer& layer, const std::string& name) {
  for (std::size_t i = 0; i < layer.states.size(); ++i) {
    const detail::CompiledState& s = layer.states[i];
    if (s.path == name || s.shortName == name) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

// Constructor and destructor are defined here, where CompiledController is complete, because the
// unique_ptr member needs that to delete it.
AnimatorController::AnimatorController() = default;

AnimatorController::~AnimatorController() = default;

// This frees the form that animators point to, so an animator using it must be rebuilt, for
// example by enabling it again, before it plays on.
void AnimatorController::Invalidate() {
  compiled_.reset();
}

// The form is a cache, so a const controller can fill it. The returned reference lasts until
// Invalidate or the controller's end, and the messages name only the first user because later
// calls return at once.
const detail::CompiledController& AnimatorController::Compiled(const GameObject& user) const {
  if (compiled_) return *compiled_;
  compiled_ = std::make_unique<detail::CompiledController>();
  detail::CompiledController& c = *compiled_;
  const std::string where = "AnimatorController '" +
                            (AssetPath().empty() ? std::string("(made in code)") : AssetPath()) +
                            "', used by '" + user.Path() + "': ";
  // Copied before the layers are read, because the conditions below look their parameters up in
  // this copy.
  c.parameters = parameters;
  for (const AnimatorLayer& layer : layers) {
    detail::CompiledLayer& out = c.layers.emplace_back();
    out.name = layer.name;
    out.weight = layer.weight;
    for (const AnimatorState& state : layer.states) {
      detail::CompiledState& s = out.states.emplace_back();
      s.path = state.name;
      s.fullPath = layer.name + "." + state.name;
      s.shortName = ShortName(state.name);
      s.speed = state.speed;
      // The loop does not stop at a match, so the last of several clips with one name is used. The
      // state points into `clips`, so any change to that vector calls for Invalidate.
      for (const AnimationClip& clip : clips)
        if (clip.name == state.clip) s.clip = &clip;
      // An empty clip name is allowed and gives a state that plays no clip, without an error.
      if (s.clip == nullptr && !state.clip.empty())
        Log::Error(where + "state '" + s.fullPath + "' names the missing clip '" + state.clip +
                   "'; the state plays no clip.");
    }
    out.defaultState = layer.defaultState.empty() ? 0 : FindState(out, layer.defaultState);
    if (out.defaultState < 0) {
      Log::Error(where + "layer '" + layer.name + "' starts in the missing state '" +
                 layer.defaultState + "'; it starts in its first state.");
      out.defaultState = 0;
    }
    // Comes last, since both the empty default name and the fallback above give 0, which is no
    // valid index in a layer without states.
    if (out.states.empty()) out.defaultState = -1;
    // Transitions wait until all states of the layer exist, so that they can lead to a state
    // listed later.
    for (const AnimatorTransition& t : layer.transitions) {
      detail::CompiledTransition ct;
      ct.to = FindState(out, t.to);
      ct.hasExitTime = t.hasExitTime;
      ct.exitTime = t.exitTime;
      // A negative duration becomes 0.
      ct.duration = std::max(0.0f, t.duration);
      // -1 stands both for "Any" and for a state not found, so the check below compares the name
      // again to tell them apart. "Any" is never looked up as a state.
      const int from = t.from == "Any" ? -1 : FindState(out, t.from);
      std::string problem;
      if (ct.to < 0) problem = "the missing state '" + t.to + "'";
      if (from < 0 && t.from != "Any") problem = "the missing state '" + t.from + "'";
      // A missing parameter is pushed as -1 too, but its transition is then dropped, so the
      // conditions that remain hold valid indexes. Only the last problem found is named in the
      // message.
      for (const AnimatorCondition& cond : t.conditions) {
        const int p = c.FindParameter(cond.parameter);
        if (p < 0) problem = "the missing parameter '" + cond.parameter + "'";
        ct.conditions.push_back({p, cond.mode, cond.threshold});
      }
      if (!problem.empty()) {
        Log::Error(where + "the transition of layer '" + layer.name + "' from '" + t.from +
                   "' to '" + t.to + "' names " + problem + "; it is left out.");
        continue;
      }
      // A missing source was dropped above, so a negative index can only mean "Any" here.
      if (from < 0) {
        out.anyState.push_back(std::move(ct));
      } else {
        out.states[static_cast<std::size_t>(from)].transitions.push_back(std::move(ct));
      }
    }
  }
  return c;
}

}  // namespace engine::anim
