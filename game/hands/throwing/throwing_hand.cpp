#include "game/hands/throwing/throwing_hand.h"

#include <glm/geometric.hpp>

#include "engine/core/log.h"
#include "engine/physics/physics_world.h"
#include "game/core/audio/audio_event_ext.h"
#include "game/core/hub/hub.h"
#include "game/hands/throwing/throw_config_problem.h"

namespace Hands {

engine::Vector3 NormalizedOrZero(const engine::Vector3& v) {
  const float length = glm::length(v);
  // Checked before dividing, as a zero length would give NaN components.
  return length < 1e-5f ? engine::Vector3(0.0f) : v / length;
}

void ThrowingHand::Describe(engine::assets::TypeDescription<ThrowingHand>& d) {
  d.Inherit<Hand>()
      .Field("_model", &ThrowingHand::_model)
      .Field("_layers", &ThrowingHand::_layers)
      .Field("_maxDistance", &ThrowingHand::_maxDistance)
      .Field("_reloadDuration", &ThrowingHand::_reloadDuration);
}

void ThrowingHand::Awake() {
  // The wait is built once here, so a later change to `_reloadDuration` does not reach it.
  _reloadWait = {_reloadDuration};
  if (ThrowingHandModel* model = _model.Get())
    BindToLifetime(model->AnimationThrow.Subscribe([this] { OnAnimationThrow(); }));
}

void ThrowingHand::OnDisable() {
  // The throw animation and the reload routine end with the hand.
  _throwPending = false;
}

std::span<const std::string_view> ThrowingHand::CallbackMethods() const {
  static constexpr std::string_view kMethods[] = {"GetWeapon"};
  return kMethods;
}

void ThrowingHand::OnCallback(std::string_view) {
  GetWeapon();
}

std::string ThrowingHand::ThrowProblem() const {
  const Data::Hands::HandConfig* config = Config();
  if (config == nullptr) return "it has no configuration";
  if (std::string problem = ThrowConfigProblem(*config); !problem.empty())
    return "its configuration " + config->AssetPath() + " is unusable: " + problem;
  if (ProjectileTemplate() == nullptr) return "it has no projectile template";
  if (LaunchPoint() == nullptr) return "it has no launch point";
  if (!_model) return "it has no model to play the throw";
  return {};
}

bool ThrowingHand::StartThrow(bool& ready) {
  if (!ready) return false;
  if (const std::string problem = ThrowProblem(); !problem.empty()) {
    if (!_problemReported) {
      _problemReported = true;
      engine::Log::Warning(ClassName() + ":: '" + GetGameObject().Path() +
                           "' cannot throw: " + problem + "; its taps are ignored.");
    }
    return false;
  }
  SetModelTrigger(kAttackTrigger);
  ready = false;
  _throwPending = true;
  return true;
}

void ThrowingHand::OnAnimationThrow() {
  // A release frame with no throw of ours in progress (a clip played by other means) throws
  // nothing.
  if (!_throwPending) return;
  // Cleared before Release, so a second signal from the same clip launches nothing.
  _throwPending = false;
  Release();
}

void ThrowingHand::CalculateDirection(const engine::Ray& ray) {
  const auto hit = engine::physics::Physics::Raycast(ray, _maxDistance, _layers);
  const engine::Vector3 target = hit ? hit->point : ray.GetPoint(_maxDistance);
  // The ray and the launch point start at different places, so the ray's own direction would miss
  // the target. From (1, 0, 0) to a hit at (1, 0, 10) the throw goes along (0, 0, 1).
  _throwDirection = NormalizedOrZero(target - Origin().Position());
}

engine::Transform& ThrowingHand::Origin() const {
  engine::Transform* launchPoint = LaunchPoint();
  return launchPoint != nullptr ? *launchPoint : GetTransform();
}

void ThrowingHand::SetModelTrigger(const char* trigger) {
  if (ThrowingHandModel* model = _model.Get()) {
    if (engine::anim::Animator* animator = model->Animator()) animator->SetTrigger(trigger);
  }
}

// Holds `ready` by reference across the wait, so it must be a member of the hand and not a
// caller's local.
engine::Routine ThrowingHand::FetchAnother(bool& ready) {
  // First the signal, then the wait.
  Data::Hub::GetWeapon.OnNext();
  SetModelTrigger(kGetWeaponTrigger);
  co_await ReloadWait();
  ready = true;
}

void ThrowingHand::PlayAt(const Audio::AudioEvent* sound, const engine::Transform& where) const {
  if (sound != nullptr) Audio::AudioEventExt::PoolPlay(sound, where.Position(), nullptr);
}

}  // namespace Hands
