#include "game/hands/special/black_hole.h"

#include <glm/geometric.hpp>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/wait.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "game/core/pooling/pooling_ext.h"
#include "game/core/update/update_system.h"
#include "game/enemies/body/enemy_body.h"
#include "game/enemies/body/enemy_bone.h"
#include "game/objects/dynamic_objects_handler.h"

namespace Hands {

using engine::tween::Tweens;
using UpdateSys::UpdateSystem;

namespace {

// `from` moved towards `to` by at most `step`.
engine::Vector3 MoveTowards(const engine::Vector3& from, const engine::Vector3& to, float step) {
  const engine::Vector3 delta = to - from;
  const float distance = glm::length(delta);
  if (distance <= step || distance == 0.0f) return to;
  return from + delta / distance * step;
}

Enemies::EnemyBone* RootBone(const Enemies::Enemy& enemy) {
  Enemies::EnemyBody* body = enemy.Body();
  return body != nullptr ? body->RootBone() : nullptr;
}

}  // namespace

void BlackHole::Describe(engine::assets::TypeDescription<BlackHole>& d) {
  d.Field("_inputHole", &BlackHole::_inputHole)
      .Field("_outputHole", &BlackHole::_outputHole)
      .Field("_outputYOffset", &BlackHole::_outputYOffset)
      .Field("_outputForwardOffset", &BlackHole::_outputForwardOffset)
      .Field("_outputXRange", &BlackHole::_outputXRange)
      .Field("_groundLayers", &BlackHole::_groundLayers)
      .Field("_rayDistance", &BlackHole::_rayDistance)
      .Field("_pullPivot", &BlackHole::_pullPivot)
      .Field("_pullSpeed", &BlackHole::_pullSpeed)
      .Field("_rotationSpeed", &BlackHole::_rotationSpeed)
      .Field("_outputExpandDuration", &BlackHole::_outputExpandDuration)
      .Field("_throwDelay", &BlackHole::_throwDelay)
      .Field("_throwDistance", &BlackHole::_throwDistance)
      .Field("_throwForce", &BlackHole::_throwForce)
      .Field("_killDelay", &BlackHole::_killDelay)
      .Field("_collapseDelay", &BlackHole::_collapseDelay)
      .Field("_collapseDuration", &BlackHole::_collapseDuration);
}

void BlackHole::Awake() {
  if (!_inputHole || !_outputHole || !_pullPivot) {
    engine::Log::Warning("BlackHole:: \"" + GetGameObject().Path() +
                         "\" lacks its input hole, output hole or pull pivot; it swallows no one.");
  }
}

void BlackHole::OnCommission() {
  if (!_mainCameraTrm) {
    if (engine::render::Camera* camera = engine::render::Camera::Main())
      _mainCameraTrm = &camera->GetTransform();
  }
}

void BlackHole::SetTarget(Enemies::Enemy* enemy) {
  _enemy = enemy;
  _hasTarget = enemy != nullptr;
  PlaceInputHole();
  if (engine::Transform* input = _inputHole.Get()) input->GetGameObject().SetActive(true);
  if (engine::Transform* output = _outputHole.Get()) output->GetGameObject().SetActive(false);
}

void BlackHole::FixedUpdate() {
  if (_hasTarget && !_isActivated) PlaceInputHole();
}

void BlackHole::PlaceInputHole() {
  const Enemies::Enemy* enemy = _enemy.Get();
  const Enemies::EnemyBone* root = enemy != nullptr ? RootBone(*enemy) : nullptr;
  engine::Transform* input = _inputHole.Get();
  if (root == nullptr || input == nullptr) return;
  const engine::Ray down{root->Position(), engine::Vector3(0.0f, -1.0f, 0.0f)};
  if (auto hit = engine::physics::Physics::Raycast(down, _rayDistance, _groundLayers))
    input->SetPosition(hit->point);
}

void BlackHole::SetSize(float size) {
  if (engine::Transform* input = _inputHole.Get()) input->SetLocalScale(engine::Vector3(size));
}

void BlackHole::Activate() {
  Enemies::Enemy* enemy = _enemy.Get();
  if (_isActivated || enemy == nullptr) return;
  _isActivated = true;
  PlaceOutputHole();
  enemy->SetIsInBlackHole(true);
  enemy->Stun();
  if (Enemies::EnemyBody* body = enemy->Body()) {
    body->ToggleGravity(false);
    body->SetTrigger(true);
  }
  UpdateSystem::StartFixedUpdate(*this);
}

void BlackHole::PlaceOutputHole() {
  engine::Transform* output = _outputHole.Get();
  if (output == nullptr) return;
  engine::Vector3 at = GetTransform().Position();
  if (const engine::Transform* camera = _mainCameraTrm.Get()) {
    const float r = engine::Random::Range(-_outputXRange, _outputXRange);
    const engine::Vector3 ahead =
        camera->Position() + camera->Forward() * _outputForwardOffset + camera->Right() * r;
    at = engine::Vector3(ahead.x, camera->Position().y + _outputYOffset, ahead.z);
  }
  output->SetPosition(at);
  output->GetGameObject().SetActive(true);
  output->SetLocalScale(engine::Vector3(0.0f));
  _expand = Tweens::Scale(*output, engine::Vector3(1.0f), _outputExpandDuration);
}

void BlackHole::OnSystemFixedUpdate(float deltaTime) {
  Enemies::Enemy* enemy = _enemy.Get();
  Enemies::EnemyBone* root = enemy != nullptr ? RootBone(*enemy) : nullptr;
  const engine::Transform* pivot = _pullPivot.Get();
  if (root == nullptr || pivot == nullptr) {
    UpdateSystem::StopFixedUpdate(*this);
    Collapse();
    return;
  }
  if (!(_pullSpeed > 0.0f) && !_noPullReported) {
    _noPullReported = true;
    engine::Log::Warning("BlackHole:: \"" + GetGameObject().Path() +
                         "\" has no _pullSpeed; it swallows its enemy at once.");
  }
  const engine::Vector3 p = pivot->Position();
  const engine::Vector3 b = root->Position();
  if (!(_pullSpeed > 0.0f) || glm::length(b - p) <= _throwDistance) {
    Swallow(*enemy);
    return;
  }
  root->SetUp(MoveTowards(root->Up(), p - b, _rotationSpeed * deltaTime));
  // The rest of the rig comes along with the root bone, so that its joints do not hold it back.
  const engine::Vector3 step = MoveTowards(b, p, _pullSpeed * deltaTime) - b;
  for (const auto& ref : enemy->Body()->AllBones()) {
    if (Enemies::EnemyBone* bone = ref.Get(); bone != nullptr && bone != root) {
      bone->SetPosition(bone->Position() + step);
      bone->SetVelocity(engine::Vector3(0.0f));
    }
  }
  root->SetPosition(b + step);
  root->SetVelocity(engine::Vector3(0.0f));
}

void BlackHole::Swallow(Enemies::Enemy& enemy) {
  UpdateSystem::StopFixedUpdate(*this);
  enemy.GetGameObject().SetActive(false);
  StartRoutine(Throw());
}

engine::Routine BlackHole::Throw() {
  co_await engine::Wait::Seconds(_throwDelay);
  Enemies::Enemy* enemy = _enemy.Get();
  if (enemy != nullptr) {
    enemy->GetGameObject().SetActive(true);
    if (Enemies::EnemyBone* root = RootBone(*enemy)) {
      if (const engine::Transform* output = _outputHole.Get())
        root->SetPosition(output->Position());
    }
    if (Enemies::EnemyBody* body = enemy->Body()) {
      body->ToggleGravity(true);
      body->SetTrigger(false);
    }
    enemy->KillWithDelay(_killDelay);
    engine::Vector3 direction(1.0f, 0.0f, 0.0f);
    if (const engine::Transform* camera = _mainCameraTrm.Get()) direction = camera->Right();
    if (engine::Random::Range(0, 100) % 2 == 1) direction = -direction;
    if (Enemies::EnemyBone* root = RootBone(*enemy))
      root->HitMuscle(direction * _throwForce, root->Position());
  }
  Collapse();
}

void BlackHole::Collapse() {
  _collapse = Tweens::NewSequence();
  _collapse.AppendInterval(_collapseDelay);
  if (engine::Transform* input = _inputHole.Get())
    _collapse.Append(Tweens::Scale(*input, engine::Vector3(0.0f), _collapseDuration));
  if (engine::Transform* output = _outputHole.Get())
    _collapse.Join(Tweens::Scale(*output, engine::Vector3(0.0f), _collapseDuration));
  _collapse.AppendCallback([this] { Decommission(); });
}

void BlackHole::Decommission() {
  if (!IsCommissioned()) return;
  // Out of service first: completing the collapse below runs its last callback, which comes
  // back here.
  SetIsCommissioned(false);
  Levels::DynamicObjects::StopTracking(*this);
  GetGameObject().SetActive(false);
  _expand.Complete();
  _collapse.Complete();
  _isActivated = false;
  _hasTarget = false;
  _enemy = nullptr;
  UpdateSystem::StopFixedUpdate(*this);
  Pooling::PoolingExt::ReturnToPool(*this);
}

}  // namespace Hands
