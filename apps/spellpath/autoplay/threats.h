#pragma once

#include <vector>

#include "apps/spellpath/autoplay/game_view.h"

namespace Autoplay {

// How soon each enemy in view will reach the player, as a player judges it: its distance over
// the speed at which it has been closing in. An enemy standing still, or going away, counts as
// closing in at a slow walk, so among those the nearest comes first.
class Threats {
 public:
  // The slowest closing speed counted, in units per second.
  static constexpr float kSlowWalk = 0.5f;

  // This frame's view, seen at game time `now`.
  void See(const std::vector<SeenEnemy>& enemies, float now);
  // Seconds until the enemy reaches the player; of an enemy not seen in the last look, its
  // distance over a slow walk.
  float SecondsToReach(const SeenEnemy& enemy) const;
  // A new level: nothing seen yet.
  void Forget();

 private:
  struct Tracked {
    const Enemies::Enemy* enemy;
    float distance;
    float closing;  // units per second, smoothed
  };

  const Tracked* Find(const Enemies::Enemy* enemy) const;

  std::vector<Tracked> tracked_;
  std::vector<Tracked> scratch_;
  float lastLook_ = 0.0f;
  bool looked_ = false;
};

}  // namespace Autoplay
