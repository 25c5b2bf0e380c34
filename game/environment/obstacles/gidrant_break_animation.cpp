#include "game/environment/obstacles/gidrant_break_animation.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/tweens.h"
#include "game/core/update/update_system.h"

namespace Envirnoment {

using UpdateSys::UpdateSystem;

namespace {

// Frees a piece: it leaves the hydrant (staying in the level's scene), collides and falls.
engine::physics::Rigidbody* Release(engine::GameObject& shard) {
  shard.GetTransform().SetParent(nullptr);
  if (auto* collider = shard.GetComponent<engine::physics::Collider>()) collider->SetEnabled(true);
  auto* body = shard.GetComponent<engine::physics::Rigidbody>();
  if (body != nullptr) body->SetIsKinematic(false);
  return body;
}

void Push(engine::GameObject* shard, const engine::Vector3& force, const engine::Vector3& torque) {
  if (shard == nullptr) return;
  engine::physics::Rigidbody* body = Release(*shard);
  if (body == nullptr) return;
  body->AddForce(force, engine::physics::ForceMode::Impulse);
  if (torque != engine::Vector3(0.0f)) body->AddTorque(torque, engine::physics::ForceMode::Impulse);
}

}  // namespace

void GidrantBreakAnimation::Describe(engine::assets::TypeDescription<GidrantBreakAnimation>& d) {
  d.Field("_upShard", &GidrantBreakAnimation::_upShard)
      .Field("_leftShard", &GidrantBreakAnimation::_leftShard)
      .Field("_rightShard", &GidrantBreakAnimation::_rightShard)
      .Field("_gayserVFX", &GidrantBreakAnimation::_gayserVFX)
      .Field("_leftRay", &GidrantBreakAnimation::_leftRay)
      .Field("_rightRay", &GidrantBreakAnimation::_rightRay)
      .Field("_rotationSpeed", &GidrantBreakAnimation::_rotationSpeed)
      .Field("_breakForce", &GidrantBreakAnimation::_breakForce)
      .Field("_scale", &GidrantBreakAnimation::_scale)
      .Field("_scaleDuration", &GidrantBreakAnimation::_scaleDuration)
      .Field("_scaleTrm", &GidrantBreakAnimation::_scaleTrm)
      .Field("_sound", &GidrantBreakAnimation::_sound);
}

void GidrantBreakAnimation::Play(float duration) {
  _timer = duration;
  StartAnimation();
  PushShards();
}

void GidrantBreakAnimation::StartAnimation() {
  if (engine::Transform* pop = _scaleTrm.Get()) {
    using engine::tween::Tweens;
    const engine::Vector3 rest = pop->LocalScale();
    const float half = _scaleDuration / 2.0f;
    pop_.Kill();
    pop_ = Tweens::NewSequence();
    pop_.Append(Tweens::Scale(*pop, engine::Vector3(rest.x, _scale, rest.z), half))
        .Append(Tweens::Scale(*pop, rest, half));
  }
  if (engine::GameObject* geyser = _gayserVFX.Get()) geyser->SetActive(true);
  if (engine::audio::AudioSource* sound = _sound.Get()) sound->Play();
  euler_ = GetTransform().LocalEulerAngles();
  running_ = true;
  ending_ = false;
  UpdateSystem::StartUpdate(*this);
}

void GidrantBreakAnimation::PushShards() {
  // The side pieces fly along the top piece's right axis as it was before it left.
  engine::GameObject* up = _upShard.Get();
  const engine::Vector3 upRight = up != nullptr ? up->GetTransform().Right() : engine::Axis::Right;
  Push(up, engine::Vector3(0.0f, _breakForce, -3.0f), engine::Vector3(5.0f, 0.0f, 0.0f));
  Push(_leftShard.Get(), -_breakForce * upRight, engine::Vector3(0.0f));
  if (engine::GameObject* right = _rightShard.Get())
    Push(right, _breakForce * right->GetTransform().Right(), engine::Vector3(0.0f));
}

void GidrantBreakAnimation::Advance(const engine::Vector3& speed, float deltaTime) {
  euler_ += speed * deltaTime;
  GetTransform().SetLocalEulerAngles(euler_);
}

void GidrantBreakAnimation::OnSystemUpdate(float deltaTime) {
  if (!running_) return;
  _timer -= deltaTime;
  if (_timer > 0.0f) {
    Advance(_rotationSpeed, deltaTime);
    return;
  }
  if (engine::audio::AudioSource* sound = _sound.Get()) sound->Stop();
  running_ = false;
  UpdateSystem::StopUpdate(*this);
  _endingStart = UpdateSystem::TimeTotal();
  _endingDuration = kEndingDuration;
  _linesWidth = _leftRay ? _leftRay->StartWidth() : 0.0f;
  _currentRotationSpeed = _rotationSpeed;
  ending_ = true;
  UpdateSystem::StartSecondUpdate(*this);
}

void GidrantBreakAnimation::OnSystemSecondUpdate(float deltaTime) {
  if (!ending_) return;
  const float now = UpdateSystem::TimeTotal();
  if (now >= _endingStart + _endingDuration) {
    if (engine::GameObject* geyser = _gayserVFX.Get()) geyser->SetActive(false);
    ending_ = false;
    UpdateSystem::StopSecondUpdate(*this);
    return;
  }
  const float t = std::clamp((now - _endingStart) / _endingDuration, 0.0f, 1.0f);
  const float width = _linesWidth * (1.0f - t);
  for (engine::render::LineRenderer* line : {_leftRay.Get(), _rightRay.Get()}) {
    if (line == nullptr) continue;
    line->SetStartWidth(width);
    line->SetEndWidth(width);
  }
  Advance(_currentRotationSpeed, deltaTime);
  _currentRotationSpeed.y = _rotationSpeed.y * (1.0f - t);
}

void GidrantBreakAnimation::OnDisable() {
  running_ = false;
  ending_ = false;
  UpdateSystem::StopUpdate(*this);
  UpdateSystem::StopSecondUpdate(*this);
}

}  // namespace Envirnoment
