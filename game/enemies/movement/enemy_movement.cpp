/*
 * Registers the tuning fields common to the movement variants, which take them over through
 * `Inherit`.
 */
#include "game/enemies/movement/enemy_movement.h"

namespace Enemies {

void EnemyMovement::Describe(engine::assets::TypeDescription<EnemyMovement>& d) {
  d.Field("_maxSpeed", &EnemyMovement::_maxSpeed)
      .Field("_stoppingDistance", &EnemyMovement::_stoppingDistance)
      .Field("_rotationSpeed", &EnemyMovement::_rotationSpeed);
}

}  // namespace Enemies
