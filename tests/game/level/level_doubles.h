/*
 * Stands in for enemy movement in level tests, with no path finding or physics body.
 * SetDestination stores the goal, Move and Stop switch the walking flag, and FixedUpdate covers
 * the distance while that flag is set.
 */
#pragma once

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/assets/describe.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/math.h"
#include "game/enemies/movement/enemy_movement.h"

namespace testing_support {

// Walks straight at its destination in the physics step, as an enemy on open ground would,
// and counts the chases it is sent on.
class TestWalker final : public Enemies::EnemyMovement {
 public:
  static void Describe(engine::assets::TypeDescription<TestWalker>& d) {
    d.Inherit<EnemyMovement>();
  }
  bool DestReached() const override {
    return HasDestination() &&
           glm::distance(GetTransform().Position(), destination) <= _stoppingDistance;
  }
  void SetDestination(const engine::Vector3& dest) override {
    destination = dest;
    SetHasDestination(true);
    // Counts each call, even one that repeats the current destination.
    ++chases;
  }
  void Move() override { IsMoving.SetValue(true); }
  void Stop() override { IsMoving.SetValue(false); }
  void DisablePhysics() override { IsMoving.SetValue(false); }
  void Warp(const engine::Vector3&, const engine::Vector3&, float) override {}
  void FixedUpdate() override {
    // With a destination set and a stopping distance of zero or more, standing on the goal counts
    // as reached, so a zero vector does not get to normalize.
    if (!IsMoving.Value() || DestReached()) return;
    engine::Transform& t = GetTransform();
    const engine::Vector3 to = destination - t.Position();
    // Capped at the distance left, so it cannot overshoot: at speed 2 and a step of 0.02 s it
    // moves 0.04, but only 0.03 if that is all that remains.
    const float step = std::min(CurrentSpeed() * engine::Time::FixedDelta(), glm::length(to));
    t.SetPosition(t.Position() + glm::normalize(to) * step);
  }

  engine::Vector3 destination{0.0f};
  int chases = 0;
};

}  // namespace testing_support
