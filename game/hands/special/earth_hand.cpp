#include "game/hands/special/earth_hand.h"

#include "engine/core/log.h"
#include "engine/tween/tweens.h"
#include "game/core/audio/audio_event_ext.h"
#include "game/core/hub/hub.h"
#include "game/core/utility/wait.h"
#include "game/hands/control/aim.h"
#include "game/hands/special/boulder.h"
#include "game/hands/throwing/projectile_element.h"
#include "game/hands/throwing/throwing_hand.h"

namespace Hands {

void EarthHand::Describe(engine::assets::TypeDescription<EarthHand>& d) {
  d.Inherit<Hand>()
      .Field("_config", &EarthHand::_config)
      .Field("_boulderOrigin", &EarthHand::_boulderOrigin)
      .Field("_boulderTemplate", &EarthHand::_boulderTemplate)
      .Field("_fakeBoulder", &EarthHand::_fakeBoulder)
      .Field("_boulderStartScale", &EarthHand::_boulderStartScale)
      .Field("_boulderEndScale", &EarthHand::_boulderEndScale)
      .Field("_boulderScaleDuration", &EarthHand::_boulderScaleDuration)
      .Field("_reloadDuration", &EarthHand::_reloadDuration)
      .Field("_model", &EarthHand::_model)
      .Field("_aimLine", &EarthHand::_aimLine)
      .Field("_boulderThrowSound", &EarthHand::_boulderThrowSound);
}

bool EarthHand::TakesConfig(const Data::Hands::HandConfig& config) const {
  return dynamic_cast<const Data::Hands::EarthHandConfig*>(&config) != nullptr;
}

void EarthHand::Awake() {
  if (ThrowingHandModel* model = _model.Get())
    BindToLifetime(model->AnimationThrow.Subscribe([this] { Release(); }));
  SetHeldScale(_boulderStartScale);
  _boulderReady = true;
  auto levelOver = [this] {
    _levelOver = true;
    _boulderReady = false;
  };
  BindToLifetime(Data::Hub::LevelFailed.Subscribe(levelOver));
  BindToLifetime(Data::Hub::LevelComplete.Subscribe(levelOver));
}

void EarthHand::OnDisable() {
  // The throw animation and the reload end with the hand; the next reset makes it ready.
  _throwPending = false;
}

void EarthHand::ResetToInitialState() {
  AimHand::ResetToInitialState();
  _growth.Kill();
  SetHeldScale(_boulderStartScale);
  if (engine::GameObject* held = _fakeBoulder.Get()) held->SetActive(true);
  _levelOver = false;
  _boulderReady = true;
  SetAiming(false);
}

void EarthHand::StartAiming(Aim&) {
  SetAimLine(true);
  SetAiming(true);
}

void EarthHand::TakeAim(Aim& aim, float) {
  if (engine::render::LineRenderer* line = _aimLine.Get()) {
    line->SetPositionCount(2);
    line->SetPosition(0, Origin().Position());
    line->SetPosition(1, aim.TargetPosition());
  }
}

void EarthHand::EndAiming(Aim& aim) {
  SetAimLine(false);
  _throwDirection = NormalizedOrZero(aim.TargetPosition() - Origin().Position());
  SetAiming(false);
  if (!_boulderReady) return;
  if (ThrowingHandModel* model = _model.Get()) {
    if (engine::anim::Animator* animator = model->Animator()) animator->SetTrigger(kAttackTrigger);
  }
  if (engine::GameObject* held = _fakeBoulder.Get()) {
    _growth.Kill();
    _growth = engine::tween::Tweens::Scale(held->GetTransform(), engine::Vector3(_boulderEndScale),
                                           _boulderScaleDuration);
  }
  _boulderReady = false;
  _throwPending = true;
}

void EarthHand::Release() {
  // A release frame with no throw of ours in progress throws nothing.
  if (!_throwPending) return;
  _throwPending = false;
  engine::GameObject* held = _fakeBoulder.Get();
  if (held != nullptr) held->SetActive(false);
  SetAimLine(false);
  const engine::Transform& origin = Origin();
  if (_config != nullptr) {
    if (!(_config->Speed() > 0.0f) && !_slowBoulderReported) {
      _slowBoulderReported = true;
      engine::Log::Warning("EarthHand:: " + _config->AssetPath() +
                           " gives the boulder no _speed; it is not driven and rolls from rest.");
    }
    Boulder* boulder = TakeProjectile<Boulder>(_boulderTemplate);
    if (boulder == nullptr && !_noBoulderReported) {
      _noBoulderReported = true;
      engine::Log::Warning("EarthHand:: \"" + GetGameObject().Path() +
                           "\" could not take a boulder from " +
                           (_boulderTemplate != nullptr ? _boulderTemplate->AssetPath()
                                                        : std::string("its missing template")) +
                           "; its throws throw nothing.");
    }
    if (boulder != nullptr) {
      engine::Transform& t = boulder->GetTransform();
      t.SetPosition(origin.Position());
      if (held != nullptr) t.SetRotation(held->GetTransform().Rotation());
      boulder->Element = _config->Element();
      boulder->MaxDamage = _config->MaxDamage();
      boulder->MaxPuppetPushForce = _config->MaxPuppetPushForce();
      boulder->MaxImpulse = _config->MaxImpulse();
      boulder->Speed = _config->Speed();
      boulder->MaxDistance = _config->MaxDistance();
      boulder->VelocityReduction = _config->VelocityReduction();
      boulder->SetDirection(_throwDirection);
      boulder->Launch(_config->Mass(), _config->Torque());
    }
  }
  if (_boulderThrowSound != nullptr)
    Audio::AudioEventExt::PoolPlay(_boulderThrowSound, origin.Position(), nullptr);
  StartRoutine(Reload());
}

engine::Routine EarthHand::Reload() {
  co_await Utility::Wait::SecondsWait{_reloadDuration};
  _growth.Kill();
  SetHeldScale(_boulderStartScale);
  if (engine::GameObject* held = _fakeBoulder.Get()) held->SetActive(true);
  if (!_levelOver) _boulderReady = true;
}

engine::Transform& EarthHand::Origin() const {
  engine::Transform* origin = _boulderOrigin.Get();
  return origin != nullptr ? *origin : GetTransform();
}

void EarthHand::SetAimLine(bool shown) {
  if (engine::render::LineRenderer* line = _aimLine.Get()) line->GetGameObject().SetActive(shown);
}

void EarthHand::SetAiming(bool aiming) {
  if (ThrowingHandModel* model = _model.Get()) {
    if (engine::anim::Animator* animator = model->Animator())
      animator->SetBool(kAimingParameter, aiming);
  }
}

void EarthHand::SetHeldScale(float scale) {
  if (engine::GameObject* held = _fakeBoulder.Get())
    held->GetTransform().SetLocalScale(engine::Vector3(scale));
}

}  // namespace Hands
