/*
 * Owns the physics of one world and hands the work to a `detail::Simulation`. The setters write
 * each value both to `settings_` and to the simulation, so `Settings()` reads back what is in
 * force. A step runs through `Simulate` and then `AfterSimulate`, while colliders, bodies and
 * joints join and leave through `Attach` and `Detach`.
 */
#include "engine/physics/physics_world.h"

#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/detail/simulation.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"

namespace engine::physics {

// `settings_` is declared before `simulation_`, so it is already filled in when the simulation is
// built from it.
PhysicsWorld::PhysicsWorld(PhysicsSettings settings)
    : settings_(settings), simulation_(std::make_unique<detail::Simulation>(settings_)) {}

// Defined here because `unique_ptr` needs the complete `detail::Simulation` to delete it.
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::For(World& world) {
  if (auto* existing = world.GetSystem<PhysicsWorld>()) return *existing;
  return world.AddSystem(std::make_unique<PhysicsWorld>());
}

PhysicsWorld* PhysicsWorld::Current() {
  World* world = World::Current();
  return world != nullptr ? world->GetSystem<PhysicsWorld>() : nullptr;
}

void PhysicsWorld::SetGravity(const Vector3& gravity) {
  settings_.gravity = gravity;
  simulation_->SetGravity(gravity);
}

void PhysicsWorld::SetFallLimit(float height) {
  settings_.fallLimit = height;
  simulation_->SetFallLimit(height);
}

void PhysicsWorld::SetCollisionMatrix(const CollisionMatrix& matrix) {
  settings_.collisionMatrix = matrix;
  simulation_->SetCollisionMatrix(matrix);
}

void PhysicsWorld::SyncTransforms() {
  simulation_->Sync();
}

void PhysicsWorld::Simulate(float step) {
  simulation_->Step(step);
  simulation_->WriteBack();
}

// Runs after `Simulate` has written the poses back, so callbacks read transforms of the finished
// step.
void PhysicsWorld::AfterSimulate() {
  simulation_->DeliverContacts();
}

void PhysicsWorld::Attach(Collider& collider) {
  simulation_->Register(collider);
}

void PhysicsWorld::Detach(Collider& collider) {
  simulation_->Unregister(collider);
}

void PhysicsWorld::Attach(Rigidbody& body) {
  simulation_->Register(body);
}

void PhysicsWorld::Detach(Rigidbody& body) {
  simulation_->Unregister(body);
}

void PhysicsWorld::Attach(Joint& joint) {
  simulation_->Register(joint);
}

void PhysicsWorld::Detach(Joint& joint) {
  simulation_->Unregister(joint);
}

}  // namespace engine::physics
