#pragma once

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/math/math.h"

// How the controllers move a hand: where it slides for an aim, where it points, and the short
// swing before a tap fires.
namespace Hands::Motion {

// How far the hand slides at full aim: right and up, and left and down.
struct MoveLimits {
  engine::Vector3 positive{0.2f, 0.2f, 0.0f};
  engine::Vector3 negative{0.15f, 0.2f, 0.0f};
};

// The hand's local position for an aim at `normalized` (x and y in the aim box's -1..1; may lie
// beyond): (n.x × L.x, n.y × L.y, 0), L from the positive limits on the positive side.
engine::Vector3 HandOffset(const engine::Vector3& normalized, const MoveLimits& limits);
// Turns the hand's forward axis toward a world direction (nothing for a zero direction).
void PointAlong(engine::Transform& hand, const engine::Vector3& direction);
// Turns the hand further by Euler angles about its own axes.
void RotateBy(engine::Transform& hand, const engine::Vector3& eulerDegrees);

// Blends the hand from where it is to `targetLocal` and `targetForward` over `duration`
// seconds of game time, a frame at a time, turning it by `rotationOffset` after each step.
// Ends early if the hand is destroyed.
engine::Routine Swing(engine::Ref<engine::Transform> hand, engine::Vector3 targetLocal,
                      engine::Vector3 targetForward, float duration,
                      engine::Vector3 rotationOffset);

}  // namespace Hands::Motion
