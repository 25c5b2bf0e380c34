#include "game/hands/area/air_bubble.h"

#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "game/core/audio/audio_event_ext.h"
#include "game/core/pooling/pooling_ext.h"
#include "game/core/update/update_system.h"
#include "game/enemies/body/enemy_bone.h"

namespace Hands {

using UpdateSys::UpdateSystem;

void AirBubble::Describe(engine::assets::TypeDescription<AirBubble>& d) {
  d.Field("_centerOffset", &AirBubble::_centerOffset).Field("_sound", &AirBubble::_sound);
}

void AirBubble::EnfoldEnemy(Enemies::Enemy& enemy) {
  _enemyBody = enemy.Body();
  const Enemies::EnemyBody* body = _enemyBody.Get();
  const Enemies::EnemyBone* spine = body != nullptr ? body->MiddleSpine() : nullptr;
  // Moved before the sound starts, so the sound plays at the enemy and not where the pooled object
  // last stood. The offset comes in with the first fixed update.
  if (spine != nullptr) GetTransform().SetPosition(spine->Position());
  Audio::AudioEventExt::PoolPlay(_sound, GetTransform().Position(), nullptr);
  UpdateSystem::StartFixedUpdate(*this);
}

bool AirBubble::Centre(engine::Vector3& centre) const {
  const Enemies::EnemyBody* body = _enemyBody.Get();
  const Enemies::EnemyBone* spine = body != nullptr ? body->MiddleSpine() : nullptr;
  if (spine == nullptr) return false;
  // An upright bone at height 2 with an offset of 0.5 puts the centre at 1.5.
  centre = spine->Position() - spine->Up() * _centerOffset.y;
  return true;
}

void AirBubble::OnSystemFixedUpdate(float) {
  engine::Vector3 centre;
  // Without a spine to follow, the bubble stays where it is.
  if (Centre(centre)) GetTransform().SetPosition(centre);
}

void AirBubble::OnDisable() {
  UpdateSystem::StopFixedUpdate(*this);
}

bool MayBubble(const Enemies::Enemy& enemy, float healthToBubble) {
  const float ratio = enemy.MaxHealth() > 0.0f ? enemy.CurrentHealth() / enemy.MaxHealth() : 0.0f;
  return ratio <= healthToBubble && !enemy.IsFrozen() && !enemy.IsBubbled();
}

void BubbleEnemy(Enemies::Enemy& enemy, const engine::assets::Template* bubbleTemplate,
                 float killDelay, float ascentSpeed, float rotationSpeed) {
  if (bubbleTemplate != nullptr) {
    if (auto* bubble = Pooling::PoolingExt::Pool<AirBubble>(*bubbleTemplate))
      bubble->EnfoldEnemy(enemy);
  }
  enemy.SetIsBubbled(true);
  if (Enemies::EnemyBody* body = enemy.Body()) body->ToggleGravity(false);
  enemy.Stun();
  enemy.KillWithDelay(killDelay);
  const float r1 = engine::Random::Value();
  const float r2 = engine::Random::Value();
  enemy.Fly(engine::Axis::Up * ascentSpeed,
            engine::Vector3(rotationSpeed, r1 * rotationSpeed, r2 * rotationSpeed));
}

}  // namespace Hands
