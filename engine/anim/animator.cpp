#include "engine/anim/animator.h"

#include <cmath>

#include "engine/anim/detail/animator_runtime.h"
#include "engine/anim/detail/sampling.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine::anim {

using detail::CompiledState;
using detail::LayerRuntime;

// An empty query is refused first, because the info returned for "no state" has empty names and
// would otherwise match it. For the name "Idle.Card_idle" the text after the last dot,
// "Card_idle", is the short name; without a dot the whole name is.
bool AnimatorStateInfo::IsName(std::string_view n) const {
  const auto dot = name.rfind('.');
  const std::string_view shortName =
      dot == std::string::npos ? std::string_view(name) : std::string_view(name).substr(dot + 1);
  return !n.empty() && (n == fullPath || n == name || n == shortName);
}

Animator::Animator() : runtime_(std::make_unique<detail::AnimatorRuntime>()) {}

// Defined here because the unique_ptr needs the complete AnimatorRuntime to delete it, and the
// header only declares that type.
Animator::~Animator() = default;

void Animator::Describe(assets::TypeDescription<Animator>& d) {
  d.Field("controller", &Animator::controller_)
      .Field("overrideController", &Animator::overrides_)
      .Field("speed", &Animator::speed_);
}

// While the animator is inactive only the pointers change; OnEnable builds the runtime later.
// Passing the current controller again still restarts it.
void Animator::SetController(const AnimatorController* controller) {
  controller_ = controller;
  overrides_ = nullptr;
  if (IsActiveAndEnabled()) Rebuild(false);
}

// Null, or a set without a controller of its own, keeps the present base. Nothing is rebuilt then:
// clips are resolved through overrides_ when they are used, so the swap reaches the state already
// playing.
void Animator::SetOverrideController(const AnimatorOverrideController* overrides) {
  const AnimatorController* base = overrides != nullptr && overrides->controller != nullptr
                                       ? overrides->controller
                                       : controller_;
  // Compared before controller_ is overwritten, or every base would look like the same one.
  const bool sameBase = base == controller_;
  controller_ = base;
  overrides_ = overrides;
  if (IsActiveAndEnabled() && !sameBase) Rebuild(false);
}

void Animator::OnEnable() {
  // When both fields are set, the override set's own controller wins, as it does in
  // SetOverrideController.
  if (overrides_ != nullptr && overrides_->controller != nullptr)
    controller_ = overrides_->controller;
  Rebuild(false);
}

void Animator::Rebuild(bool keepParameters) {
  detail::AnimatorRuntime& r = *runtime_;
  const detail::CompiledController* compiled =
      controller_ != nullptr ? &controller_->Compiled(GetGameObject()) : nullptr;
  // Bones are looked up again after every rebuild; the table keeps its entries (and their
  // room) while the controller stays, so that an animator enabled again allocates nothing.
  if (compiled != r.compiled) r.bones.clear();
  // Assigned only after the comparison above, which needs the old pointer.
  r.compiled = compiled;
  ++r.rebuilds;
  if (r.compiled == nullptr) {
    r.layers.clear();
    r.values.clear();
    r.stateBones.clear();
    return;
  }
  // Kept values are matched by position, not by name, so a different parameter count forces the
  // defaults even when the caller asked to keep them.
  if (!keepParameters || r.values.size() != r.compiled->parameters.size()) {
    r.values.clear();
    for (const AnimatorParameter& p : r.compiled->parameters)
      r.values.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
  }
  r.layers.clear();
  for (const detail::CompiledLayer& layer : r.compiled->layers) {
    LayerRuntime& l = r.layers.emplace_back();
    l.state = layer.defaultState;
    l.weight = layer.weight;
  }
  LookUpBones();
}

// The index serves both the compiled parameters and the runtime values. A name of another type
// gives -1 as well, so SetBool on a trigger does nothing although both kinds live in the same `b`
// field.
int Animator::Parameter(std::string_view name, AnimatorParameterType type) const {
  if (runtime_->compiled == nullptr) return -1;
  const int index = runtime_->compiled->FindParameter(name);
  if (index < 0 || runtime_->compiled->parameters[static_cast<std::size_t>(index)].type != type)
    return -1;
  return index;
}

void Animator::SetTrigger(std::string_view name) {
  const int p = Parameter(name, AnimatorParameterType::Trigger);
  if (p >= 0 && IsActiveAndEnabled()) runtime_->values[static_cast<std::size_t>(p)].b = true;
}

void Animator::ResetTrigger(std::string_view name) {
  const int p = Parameter(name, AnimatorParameterType::Trigger);
  if (p >= 0 && IsActiveAndEnabled()) runtime_->values[static_cast<std::size_t>(p)].b = false;
}

void Animator::SetBool(std::string_view name, bool value) {
  const int p = Parameter(name, AnimatorParameterType::Bool);
  if (p >= 0 && IsActiveAndEnabled()) runtime_->values[static_cast<std::size_t>(p)].b = value;
}

bool Animator::GetBool(std::string_view name) const {
  const int p = Parameter(name, AnimatorParameterType::Bool);
  return p >= 0 && runtime_->values[static_cast<std::size_t>(p)].b;
}

void Animator::SetFloat(std::string_view name, float value) {
  const int p = Parameter(name, AnimatorParameterType::Float);
  if (p >= 0 && IsActiveAndEnabled()) runtime_->values[static_cast<std::size_t>(p)].f = value;
}

float Animator::GetFloat(std::string_view name) const {
  const int p = Parameter(name, AnimatorParameterType::Float);
  return p >= 0 ? runtime_->values[static_cast<std::size_t>(p)].f : 0.0f;
}

void Animator::SetInteger(std::string_view name, int value) {
  const int p = Parameter(name, AnimatorParameterType::Int);
  if (p >= 0 && IsActiveAndEnabled()) runtime_->values[static_cast<std::size_t>(p)].i = value;
}

int Animator::GetInteger(std::string_view name) const {
  const int p = Parameter(name, AnimatorParameterType::Int);
  return p >= 0 ? runtime_->values[static_cast<std::size_t>(p)].i : 0;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
  const detail::AnimatorRuntime& r = *runtime_;
  if (r.compiled != nullptr) {
    for (std::size_t li = 0; li < r.compiled->layers.size(); ++li) {
      if (layer >= 0 && static_cast<std::size_t>(layer) != li) continue;
      const auto& states = r.compiled->layers[li].states;
      for (std::size_t si = 0; si < states.size(); ++si) {
        const CompiledState& s = states[si];
        if (state != s.fullPath && state != s.path && state != s.shortName) continue;
        LayerRuntime& l = runtime_->layers[li];
        l.state = static_cast<int>(si);
        l.next = -1;
        const AnimationClip* clip = ClipOf(s);
        l.time = normalizedTime * detail::PassLength(clip);
        return;
      }
    }
  }
  Log::Warning("Animator on '" + GetGameObject().Path() + "': no state '" + std::string(state) +
               "' to play; it plays on as it was.");
}

int Animator::LayerCount() const {
  return static_cast<int>(runtime_->layers.size());
}

std::string Animator::GetLayerName(int layer) const {
  // Without a controller the runtime has no layers, so this check also guards the use of
  // `compiled` below.
  if (layer < 0 || layer >= LayerCount()) return {};
  return runtime_->compiled->layers[static_cast<std::size_t>(layer)].name;
}

int Animator::GetLayerIndex(std::string_view name) const {
  for (int i = 0; i < LayerCount(); ++i)
    if (GetLayerName(i) == name) return i;
  return -1;
}

float Animator::GetLayerWeight(int layer) const {
  if (layer < 0 || layer >= LayerCount()) return 0.0f;
  return runtime_->layers[static_cast<std::size_t>(layer)].weight;
}

void Animator::SetLayerWeight(int layer, float weight) {
  if (layer < 0 || layer >= LayerCount()) return;
  runtime_->layers[static_cast<std::size_t>(layer)].weight = std::clamp(weight, 0.0f, 1.0f);
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
  if (layer < 0 || layer >= LayerCount()) return {};
  const LayerRuntime& l = runtime_->layers[static_cast<std::size_t>(layer)];
  if (l.state < 0) return {};
  const CompiledState& s = runtime_->compiled->layers[static_cast<std::size_t>(layer)]
                               .states[static_cast<std::size_t>(l.state)];
  const AnimationClip* clip = ClipOf(s);
  const float speed = s.speed != 0.0f ? std::abs(s.speed) : 1.0f;
  return {s.path, s.fullPath, l.time / detail::PassLength(clip), detail::PassLength(clip) / speed};
}

AnimatorStateInfo Animator::GetNextStateInfo(int layer) const {
  if (!IsInTransition(layer)) return {};
  const LayerRuntime& l = runtime_->layers[static_cast<std::size_t>(layer)];
  const CompiledState& s = runtime_->compiled->layers[static_cast<std::size_t>(layer)]
                               .states[static_cast<std::size_t>(l.next)];
  const AnimationClip* clip = ClipOf(s);
  return {s.path, s.fullPath, l.nextTime / detail::PassLength(clip), detail::PassLength(clip)};
}

bool Animator::IsInTransition(int layer) const {
  return layer >= 0 && layer < LayerCount() &&
         runtime_->layers[static_cast<std::size_t>(layer)].next >= 0;
}

void Animator::Update() {
  Advance(Time::Delta());
}

}  // namespace engine::anim
