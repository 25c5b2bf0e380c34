/*
 * Estimates how fast each enemy closes in by comparing its distance in successive looks. See
 * replaces the whole record with the current view, and SecondsToReach reads that record, so See
 * has to run first in a frame for the answer to be current.
 */
#include "apps/spellpath/autoplay/threats.h"

#include <algorithm>

namespace Autoplay {

namespace {

// How much of a new speed reading counts: smoothing over a few frames.
constexpr float kReading = 0.2f;

}  // namespace

void Threats::See(const std::vector<SeenEnemy>& enemies, float now) {
  const float elapsed = looked_ ? now - lastLook_ : 0.0f;
  scratch_.clear();
  for (const SeenEnemy& seen : enemies) {
    float closing = 0.0f;
    if (const Tracked* before = Find(seen.enemy); before != nullptr && elapsed > 0.0f) {
      const float reading = (before->distance - seen.distance) / elapsed;
      // Moves a fifth of the way to the new reading: from 1 unit per second, a drop from 10 to 9.9
      // in 0.05 s reads as 2 and gives 1.2.
      closing = before->closing + kReading * (reading - before->closing);
    } else if (before != nullptr) {
      // No time has passed since the last look, so dividing is impossible and the old speed is
      // kept.
      closing = before->closing;
    }
    scratch_.push_back({seen.enemy, seen.distance, closing});
  }
  // Find reads the old list throughout the loop, hence the second one; enemies no longer in view
  // drop out here.
  std::swap(tracked_, scratch_);
  lastLook_ = now;
  looked_ = true;
}

float Threats::SecondsToReach(const SeenEnemy& enemy) const {
  const Tracked* tracked = Find(enemy.enemy);
  const float closing = tracked != nullptr ? tracked->closing : 0.0f;
  // The lower bound also covers zero and negative speeds: an enemy standing 3 units away gives 6
  // s.
  return enemy.distance / std::max(closing, kSlowWalk);
}

void Threats::Forget() {
  tracked_.clear();
  looked_ = false;
}

const Threats::Tracked* Threats::Find(const Enemies::Enemy* enemy) const {
  const auto it = std::find_if(tracked_.begin(), tracked_.end(),
                               [enemy](const Tracked& t) { return t.enemy == enemy; });
  return it != tracked_.end() ? &*it : nullptr;
}

}  // namespace Autoplay
