/*
 * Gives the physics tests a world of their own and short ways to put boxes, spheres and bodies
 * into it. The shape helpers build on one another: an object is made and placed, a collider is
 * added, and for a body a rigid body goes on top. Nothing simulates until a test advances the
 * world. googletest makes a new fixture object for each test, so no objects carry over.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace testing_support {

// A world with physics and helpers that place simple shapes.
class PhysicsTest : public ::testing::Test {
 protected:
  // 50 steps make one second.
  static constexpr float kStep = 0.02f;

  engine::GameObject& Object(const std::string& name, const engine::Vector3& position,
                             engine::Transform* parent = nullptr) {
    engine::GameObject& o = world.MainScene().CreateObject(name, parent);
    // A world position, also for an object with a parent.
    o.GetTransform().SetPosition(position);
    return o;
  }
  engine::physics::BoxCollider& Box(const std::string& name, const engine::Vector3& position,
                                    const engine::Vector3& size = engine::Vector3(1.0f),
                                    int layer = 0) {
    engine::GameObject& o = Object(name, position);
    o.SetLayer(layer);
    auto& box = o.AddComponent<engine::physics::BoxCollider>();
    // Passed on unchecked, which lets a test hand the collider a size it must refuse.
    box.SetSize(size);
    return box;
  }
  engine::physics::SphereCollider& Sphere(const std::string& name, const engine::Vector3& position,
                                          float radius = 0.5f) {
    auto& sphere = Object(name, position).AddComponent<engine::physics::SphereCollider>();
    sphere.SetRadius(radius);
    return sphere;
  }
  // A dynamic box of mass 1 with its collider on the same object.
  engine::physics::Rigidbody& Body(const std::string& name, const engine::Vector3& position) {
    // The collider is there before the rigid body; a test that needs the other order has to build
    // the object itself.
    auto& box = Box(name, position);
    return box.GetGameObject().AddComponent<engine::physics::Rigidbody>();
  }
  void Steps(int count) {
    // Each call advances by the same length the world was set up with.
    for (int i = 0; i < count; ++i)
      world.Step(kStep);
  }
  engine::physics::PhysicsWorld& Physics() { return engine::physics::PhysicsWorld::For(world); }

  engine::World world{engine::WorldSettings{kStep}};
};

}  // namespace testing_support
