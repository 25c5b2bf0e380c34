#pragma once

#include "engine/anim/animator.h"
#include "engine/assets/describe.h"
#include "engine/core/ref.h"
#include "game/enemies/protection/protective_element.h"

namespace Enemies {
class EnemyBody;
}

namespace Enemies::Protection {

// Armour that the enemy fights behind: while it stands the enemy's animator plays
// `_animatorController` (the shield set); once it breaks, the enemy's default set again.
class Shield final : public ProtectiveElement {
 public:
  static void Describe(engine::assets::TypeDescription<Shield>& d);

 protected:
  void Awake() override;
  void Break() override;

 private:
  const engine::anim::AnimatorOverrideController* _animatorController = nullptr;
  engine::Ref<EnemyBody> _enemyBody;
};

}  // namespace Enemies::Protection
