#include "game/environment/finish/finish_animation.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/wait.h"
#include "game/core/audio/audio_event_ext.h"
#include "game/core/hub/hub.h"
#include "game/core/tweening/tween_ext.h"
#include "game/core/update/update_system.h"

namespace Envirnoment {

using UpdateSys::UpdateSystem;

namespace {

// How close to its mark the character has arrived.
constexpr float kArrivalDistance = 0.1f;

}  // namespace

void FinishAnimation::Describe(engine::assets::TypeDescription<FinishAnimation>& d) {
  d.Field("_animator", &FinishAnimation::_animator)
      .Field("_character", &FinishAnimation::_character)
      .Field("_camera", &FinishAnimation::_camera)
      .Field("_winSound", &FinishAnimation::_winSound)
      .Field("_particlesDelay", &FinishAnimation::_particlesDelay)
      .Field("_particles", &FinishAnimation::_particles)
      .Field("_target", &FinishAnimation::_target)
      .Field("_moveSpeed", &FinishAnimation::_moveSpeed);
}

void FinishAnimation::Awake() {
  UpdateSystem::StopUpdate(*this);
  BindToLifetime(Data::Hub::PlayFinishAnimation.Subscribe([this] { Play(); }));
  if (engine::anim::Animator* animator = _animator.Get()) animator->SetEnabled(false);
  if (engine::GameObject* character = _character.Get()) character->SetActive(false);
  if (engine::GameObject* camera = _camera.Get()) camera->SetActive(false);
}

void FinishAnimation::Play() {
  if (engine::GameObject* character = _character.Get()) character->SetActive(true);
  if (engine::anim::Animator* animator = _animator.Get()) {
    animator->SetEnabled(true);
    animator->SetTrigger("Reset");
  }
  if (engine::GameObject* camera = _camera.Get()) camera->SetActive(true);
  StartRoutine(Celebrate());
  _walking = true;
  UpdateSystem::StartUpdate(*this);
  Data::Hub::FinishAnimationStarted.OnNext();
}

engine::Routine FinishAnimation::Celebrate() {
  co_await engine::Wait::Seconds(_particlesDelay);
  Audio::AudioEventExt::PoolPlay(_winSound, GetTransform().Position(), nullptr);
  for (const auto& system : _particles) {
    if (engine::render::ParticleSystem* particles = system.Get()) particles->Play();
  }
}

void FinishAnimation::OnSystemUpdate(float) {
  engine::GameObject* character = _character.Get();
  const engine::Transform* target = _target.Get();
  if (character == nullptr || target == nullptr) {
    UpdateSystem::StopUpdate(*this);
    _walking = false;
    return;
  }
  engine::Transform& body = character->GetTransform();
  if (_moveSpeed > 0.0f) {
    body.SetPosition(Tweening::TweenExt::MoveTowards(body.Position(), target->Position(),
                                                     _moveSpeed * engine::Time::Delta()));
  } else {
    if (!_warnedOfSpeed) {
      engine::Log::Warning("FinishAnimation:: \"" + GetGameObject().Path() +
                           "\" has no positive _moveSpeed; the character is put on its mark.");
      _warnedOfSpeed = true;
    }
    body.SetPosition(target->Position());
  }
  if (glm::distance(body.Position(), target->Position()) >= kArrivalDistance) return;
  UpdateSystem::StopUpdate(*this);
  _walking = false;
  if (engine::anim::Animator* animator = _animator.Get()) animator->SetTrigger("Turn");
}

void FinishAnimation::OnDisable() {
  UpdateSystem::StopUpdate(*this);
  _walking = false;
}

}  // namespace Envirnoment
