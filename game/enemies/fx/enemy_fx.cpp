#include "game/enemies/fx/enemy_fx.h"

#include "engine/core/game_object.h"

namespace Enemies::FX {

void EnemyFX::Play() {
  GetGameObject().SetActive(true);
}

void EnemyFX::Stop() {
  GetGameObject().SetActive(false);
}

void EnemyFX::SetAnimatorFlag(const engine::Ref<engine::anim::Animator>& animator,
                              std::string_view name, bool value) {
  if (engine::anim::Animator* a = animator.Get()) a->SetBool(name, value);
}

}  // namespace Enemies::FX
