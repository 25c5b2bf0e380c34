/*
 * Shows or hides a look by switching its own game object's active flag.
 */
#include "game/enemies/fx/enemy_fx.h"

#include "engine/core/game_object.h"

namespace Enemies::FX {

void EnemyFX::Play() {
  GetGameObject().SetActive(true);
}

void EnemyFX::Stop() {
  GetGameObject().SetActive(false);
}

}  // namespace Enemies::FX
