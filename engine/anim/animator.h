#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/assets/describe.h"
#include "engine/core/callbacks.h"
#include "engine/core/component.h"

namespace engine::anim {

namespace detail {
struct AnimatorRuntime;
struct CompiledLayer;
struct CompiledState;
struct LayerRuntime;
}  // namespace detail

// What a layer plays: `name` is the state's path in its layer ("Idle.Card_idle"), `fullPath`
// adds the layer ("Base Layer.Idle.Card_idle").
struct AnimatorStateInfo {
  std::string name;
  std::string fullPath;
  float normalizedTime = 0.0f;  // 1 per pass through the clip; keeps growing while it loops
  float length = 0.0f;          // seconds of one pass at the state's speed
  // Whether `name` is this state's full path, path in its layer or own short name.
  bool IsName(std::string_view name) const;
};

// Runs an animator controller's state machines on its object, on the game clock: every frame
// (in the frame callbacks) each layer's state advances by the frame's delta times `Speed` times
// the state's speed, transitions are taken, key-frame events fire, and the clips move the bones
// they name (each layer blends over the ones before it by its weight). The same runs headless.
//
// The rules the game relies on:
// - Enabling the animator (its object becoming active) starts every layer afresh in its default
//   state with the parameters at their defaults, so a clip on the default state plays, events and
//   all, whenever the object becomes active.
// - Parameters can only be set while the animator is active and enabled: a trigger (or any
//   value) set on an inactive animator is dropped. Unknown parameter names are ignored.
// - A trigger stays set until a transition that tests it is taken (or `ResetTrigger`).
// - Key-frame events fire when the state's time passes their time, in clip order, also in
//   headless runs; at speed 0 time stands still and nothing fires. A looping clip fires them on
//   every pass. During a cross-fade the events of both states fire.
// - `SetOverrideController` with the same base controller keeps the states and parameters;
//   another base controller starts afresh.
class Animator final : public Component, public FrameUpdate {
 public:
  Animator();
  ~Animator() override;

  static void Describe(assets::TypeDescription<Animator>& d);

  const AnimatorController* Controller() const noexcept { return controller_; }
  void SetController(const AnimatorController* controller);
  const AnimatorOverrideController* OverrideController() const noexcept { return overrides_; }
  // Plays the override set's base controller with its clips swapped (null: back to the plain
  // controller).
  void SetOverrideController(const AnimatorOverrideController* overrides);

  float Speed() const noexcept { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }

  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;

  // Jumps to a state, found by full path, path in its layer or short name; `layer` -1 looks in
  // every layer. An unknown state is logged and nothing changes.
  void Play(std::string_view state, int layer = -1, float normalizedTime = 0.0f);

  int LayerCount() const;
  std::string GetLayerName(int layer) const;
  int GetLayerIndex(std::string_view name) const;
  float GetLayerWeight(int layer) const;
  void SetLayerWeight(int layer, float weight);
  AnimatorStateInfo GetCurrentStateInfo(int layer) const;
  AnimatorStateInfo GetNextStateInfo(int layer) const;
  bool IsInTransition(int layer) const;

  void Update() override;
  // Advances by `seconds` of game time at once (what `Update` does with the frame's delta).
  void Advance(float seconds);

 protected:
  void OnEnable() override;

 private:
  void Rebuild(bool keepParameters);
  // Finds the bones of every clip the controller can play, so that a state played for the first
  // time does not have to.
  void LookUpBones();
  int Parameter(std::string_view name, AnimatorParameterType type) const;
  const AnimationClip* ClipOf(const detail::CompiledState& state) const;

  // The steps of `Advance`. Those that return false ended the step: an event disabled the
  // animator.
  bool AdvanceLayer(std::size_t layer, float dt);
  bool AdvanceState(const detail::CompiledState& state, float& time, float dt);
  bool AdvanceFade(const detail::CompiledLayer& layer, detail::LayerRuntime& l, float dt);
  bool FireEvents(const AnimationClip* clip, float from, float to);
  void FireEvent(const AnimationClip& clip, const AnimationEvent& event);
  void Pose();
  void ApplyState(std::size_t layer, int state, float time, float share);

  std::unique_ptr<detail::AnimatorRuntime> runtime_;
  const AnimatorController* controller_ = nullptr;
  const AnimatorOverrideController* overrides_ = nullptr;
  float speed_ = 1.0f;
};

}  // namespace engine::anim
