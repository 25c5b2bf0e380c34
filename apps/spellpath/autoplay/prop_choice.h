#pragma once

#include <optional>
#include <vector>

#include "apps/spellpath/autoplay/game_view.h"

namespace engine {
class World;
}
namespace Envirnoment {
class Obstacle;
}

namespace Autoplay {

// A prop worth a shot, where the player sees it (as an enemy would be seen: `enemy` is null).
struct SeenProp {
  const Envirnoment::Obstacle* prop = nullptr;
  SeenEnemy spot;
};

// The intact prop in the main camera's picture whose break would hurt the most of the living
// enemies in view, if at least two: a barrel or the cabin with them inside its blast, a tower
// (or the blown cabin) whose stop holds them, a hydrant whose jets point at them. None
// otherwise. Props in `ignored` are passed over.
std::optional<SeenProp> WorthwhileProp(engine::World& world, const std::vector<SeenEnemy>& enemies,
                                       const std::vector<const Envirnoment::Obstacle*>& ignored);

}  // namespace Autoplay
