#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/math/math.h"
#include "engine/spline/spline.h"

namespace testing_support {

// A world with one spline whose control points are the given world positions, named "P0",
// "P1"... Physics steps of 1/50 s, one per frame.
class SplineFixture : public ::testing::Test {
 protected:
  static constexpr float kStep = 0.02f;

  engine::spline::Spline& MakeSpline(std::initializer_list<engine::Vector3> points) {
    engine::GameObject& object = world.MainScene().CreateObject("Path");
    for (const engine::Vector3& p : points) {
      std::string name(1, 'P');  // (not "P" + ...: g++ 12 warns falsely in optimised builds)
      name += std::to_string(object.GetTransform().ChildCount());
      engine::GameObject& point = world.MainScene().CreateObject(name, &object.GetTransform());
      point.GetTransform().SetPosition(p);
    }
    return object.AddComponent<engine::spline::Spline>();
  }

  void Steps(int count) {
    for (int i = 0; i < count; ++i)
      world.Step(kStep);
  }

  engine::World world{engine::WorldSettings{kStep, 1.0f / 3.0f}};
};

}  // namespace testing_support
