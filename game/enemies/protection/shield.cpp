#include "game/enemies/protection/shield.h"

#include "engine/core/game_object.h"
#include "game/enemies/body/enemy_body.h"

namespace Enemies::Protection {

void Shield::Describe(engine::assets::TypeDescription<Shield>& d) {
  d.Inherit<ProtectiveElement>().Field("_animatorController", &Shield::_animatorController);
}

void Shield::Awake() {
  ProtectiveElement::Awake();
  _enemyBody = GetGameObject().GetComponentInParent<EnemyBody>();
  if (EnemyBody* body = _enemyBody.Get()) body->SetAnimatorController(_animatorController);
}

void Shield::Break() {
  ProtectiveElement::Break();
  if (EnemyBody* body = _enemyBody.Get()) body->SetDefaultAnimatorController();
}

}  // namespace Enemies::Protection
