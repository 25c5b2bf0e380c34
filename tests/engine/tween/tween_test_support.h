#pragma once

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace testing_support {

constexpr float kQuarter = 0.25f;

// A world with one object to tween, stepped in quarter seconds (exact in binary).
class TweenFixture : public ::testing::Test {
 protected:
  void Quarters(int count) {
    for (int i = 0; i < count; ++i)
      world.Step(kQuarter);
  }
  engine::Transform& T() { return object.GetTransform(); }

  engine::World world{engine::WorldSettings{0.02f, 1.0f}};
  engine::GameObject& object = world.MainScene().CreateObject("Tweened");
};

}  // namespace testing_support
