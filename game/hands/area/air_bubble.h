#pragma once

#include "engine/assets/describe.h"
#include "engine/assets/template.h"
#include "engine/core/ref.h"
#include "engine/math/math.h"
#include "game/core/audio/audio_event.h"
#include "game/core/update/updatables.h"
#include "game/enemies/body/enemy_body.h"
#include "game/enemies/enemy/enemy.h"
#include "game/objects/tracked_pool_element.h"

namespace Hands {

// The bubble around an enemy that a gust lifts: it closes round the enemy's middle spine bone
// with a sound and follows that bone every physics step, `_centerOffset.y` below it along the
// bone's up axis, until the level's cleanup takes it back.
class AirBubble final : public Levels::TrackedPoolElement, public UpdateSys::IFixedUpdatable {
 public:
  static void Describe(engine::assets::TypeDescription<AirBubble>& d);

  void EnfoldEnemy(Enemies::Enemy& enemy);
  void OnSystemFixedUpdate(float deltaTime) override;

 protected:
  void OnDisable() override;

 private:
  // Where the bubble's centre belongs now; false without a body to follow.
  bool Centre(engine::Vector3& centre) const;

  engine::Vector3 _centerOffset{0.0f, 0.5f, 0.0f};
  const Audio::AudioEvent* _sound = nullptr;
  engine::Ref<Enemies::EnemyBody> _enemyBody;
};

// Whether a hit may lift `enemy`: its health ratio (current ÷ maximum) is at or below
// `healthToBubble`, it is not frozen and not bubbled yet.
bool MayBubble(const Enemies::Enemy& enemy, float healthToBubble);

// Lifts `enemy` in a bubble pooled from `bubbleTemplate` (none without one): it is marked bubbled,
// loses its gravity and footing, rises at `ascentSpeed` with a random spin of `rotationSpeed`
// scale (two random draws, in that order) and dies `killDelay` seconds later.
void BubbleEnemy(Enemies::Enemy& enemy, const engine::assets::Template* bubbleTemplate,
                 float killDelay, float ascentSpeed, float rotationSpeed);

}  // namespace Hands
