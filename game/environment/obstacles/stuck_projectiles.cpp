#include "game/environment/obstacles/stuck_projectiles.h"

#include <vector>

#include "engine/core/game_object.h"
#include "game/hands/throwing/card.h"
#include "game/hands/throwing/knife.h"

namespace Envirnoment {

namespace {

template <class Blade>
void ReturnAll(const engine::GameObject& prop) {
  // Gathered first: a returned blade leaves the hierarchy being walked.
  std::vector<Blade*> blades;
  prop.GetComponentsInChildren(blades, true);
  for (Blade* blade : blades)
    if (blade->IsCommissioned()) blade->Decommission();
}

}  // namespace

void ReturnStuckProjectiles(const engine::GameObject& prop) {
  ReturnAll<Hands::Knife>(prop);
  ReturnAll<Hands::Card>(prop);
}

}  // namespace Envirnoment
