/*
 * Computes hand poses for the controllers, either at once or blended over frames. In each frame
 * Swing writes the local position, then the pointing rotation, then the extra turn; the turn must
 * follow PointAlong, which overwrites the rotation.
 */
#include "game/hands/control/hand_motion.h"

#include <glm/geometric.hpp>

#include <algorithm>

#include "engine/core/time.h"
#include "engine/core/wait.h"

namespace Hands::Motion {

// With the default limits, (-0.5, 1) gives (-0.075, 0.2). Nothing is clamped here, so an input
// beyond 1 slides the hand past its limit.
engine::Vector3 HandOffset(const engine::Vector3& normalized, const MoveLimits& limits) {
  const float x = normalized.x > 0.0f ? limits.positive.x : limits.negative.x;
  const float y = normalized.y > 0.0f ? limits.positive.y : limits.negative.y;
  return {normalized.x * x, normalized.y * y, 0.0f};
}

void PointAlong(engine::Transform& hand, const engine::Vector3& direction) {
  if (glm::dot(direction, direction) < 1e-12f) return;
  hand.SetRotation(engine::LookRotation(direction));
}

void RotateBy(engine::Transform& hand, const engine::Vector3& eulerDegrees) {
  hand.SetLocalRotation(hand.LocalRotation() * engine::Euler(eulerDegrees));
}

engine::Routine Swing(engine::Ref<engine::Transform> hand, engine::Vector3 targetLocal,
                      engine::Vector3 targetForward, float duration,
                      engine::Vector3 rotationOffset) {
  if (!hand) co_return;
  const engine::Vector3 startLocal = hand->LocalPosition();
  const engine::Vector3 startForward = hand->Forward();
  float elapsed = 0.0f;
  // A duration of zero or less skips the loop, so the division below never sees zero.
  while (elapsed < duration) {
    const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
    hand->SetLocalPosition(startLocal + (targetLocal - startLocal) * t);
    PointAlong(*hand, startForward + (targetForward - startForward) * t);
    elapsed += engine::Time::Delta();
    RotateBy(*hand, rotationOffset);
    co_await engine::Wait::NextFrame();
    // The hand can be destroyed while the routine waits, so the reference is tested again before
    // the next step uses it.
    if (!hand) co_return;
  }
}

}  // namespace Hands::Motion
