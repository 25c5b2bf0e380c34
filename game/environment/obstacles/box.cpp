#include "game/environment/obstacles/box.h"

#include <algorithm>

#include "game/core/audio/audio_event_ext.h"
#include "game/core/pooling/pooling_ext.h"
#include "game/core/update/update_system.h"
#include "game/environment/obstacles/stuck_projectiles.h"

namespace Envirnoment {

using UpdateSys::UpdateSystem;

void Box::Describe(engine::assets::TypeDescription<Box>& d) {
  d.Inherit<Obstacle>()
      .Field("_coinTemplate", &Box::_coinTemplate)
      .Field("_breakSound", &Box::_breakSound)
      .Field("_mainCollider", &Box::_mainCollider)
      .Field("_mainRigidbody", &Box::_mainRigidbody)
      .Field("_mainRenderer", &Box::_mainRenderer)
      .Field("_shards", &Box::_shards)
      .Field("_fadeoutDelay", &Box::_fadeoutDelay)
      .Field("_fadeoutDuration", &Box::_fadeoutDuration);
}

void Box::Break() {
  DropCoin();
  if (_breakSound != nullptr)
    Audio::AudioEventExt::PoolPlay(_breakSound, GetTransform().Position(), nullptr);
  if (engine::physics::Collider* collider = _mainCollider.Get()) collider->SetEnabled(false);
  if (engine::physics::Rigidbody* body = _mainRigidbody.Get()) body->SetIsKinematic(true);
  if (engine::render::Renderer* renderer = _mainRenderer.Get()) renderer->SetEnabled(false);
  for (const auto& shard : _shards)
    if (engine::GameObject* piece = shard.Get()) piece->SetActive(true);
  ReturnStuckProjectiles(GetGameObject());
  _fadeoutTimer = _fadeoutDelay;
  _startScale = engine::Vector3(1.0f);
  _fadeoutStartTime = UpdateSystem::TimeTotal() + _fadeoutDelay;
  _fading = true;
  UpdateSystem::StartUpdate(*this);
}

void Box::DropCoin() const {
  if (_coinTemplate == nullptr) return;
  if (Pooling::IGenericPoolElement* coin =
          Pooling::PoolingExt::Pool<Pooling::IGenericPoolElement>(*_coinTemplate))
    coin->ElementTransform().SetPosition(GetTransform().Position());
}

void Box::OnSystemUpdate(float deltaTime) {
  if (!_fading) return;
  if (_fadeoutTimer >= 0.0f) {
    _fadeoutTimer -= deltaTime;
    return;
  }
  const float t = FadeProgress(_fadeoutStartTime, _fadeoutDuration, "_fadeoutDuration");
  if (t >= 1.0f) {
    for (const auto& shard : _shards)
      if (engine::GameObject* piece = shard.Get()) piece->SetActive(false);
    _fading = false;
    UpdateSystem::StopUpdate(*this);
    return;
  }
  const engine::Vector3 scale = _startScale * (1.0f - std::clamp(t, 0.0f, 1.0f));
  for (const auto& shard : _shards)
    if (engine::GameObject* piece = shard.Get()) piece->GetTransform().SetLocalScale(scale);
}

void Box::OnDisable() {
  _fading = false;
  UpdateSystem::StopUpdate(*this);
}

}  // namespace Envirnoment
