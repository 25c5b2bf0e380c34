#pragma once

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include <utility>

#include <vector>
#include "engine/physics/detail/crowd_room.h"

namespace engine::physics::detail {

// Bullet's discrete world with its joints handed to the solver island by island in one pass.
// Bullet's own island callback looks for each island's joints by scanning every joint of the
// world, so a crowd of ragdolls (hundreds of joints, as many islands) paid islands × joints
// checks a step. Here the joints that can move anything are sorted by island once, by the
// island numbers taken beforehand (joints of one island in the order they were added), and each
// island's are found by a binary search. The islands and their batching into solver groups are
// Bullet's.
class DynamicsWorld final : public btDiscreteDynamicsWorld {
 public:
  DynamicsWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase,
                btConstraintSolver* solver, btCollisionConfiguration* configuration);

  void solveConstraints(btContactSolverInfo& solverInfo) override;
  // Room for the islands of a crowd of this size.
  void Reserve(const CrowdRoom& room);

 private:
  // Kinematic bodies' velocities are set as their poses are brought in (`Simulation::Sync`),
  // from the quaternions at hand, instead of from every kinematic body's matrices here.
  void saveKinematicState(btScalar) override {}
  // No body is given a continuous-collision threshold, so there are never predictive contacts to
  // make: Bullet would still predict every dynamic body's move a third time a step to find that.
  void createPredictiveContacts(btScalar) override {}

  // Gathers islands into groups of at least the solver's batch size, as Bullet does.
  class IslandSolver final : public btSimulationIslandManager::IslandCallback {
   public:
    // `sorted` holds `count` joints in island order, `islands` their islands.
    void Begin(btConstraintSolver& solver, btContactSolverInfo& info, btDispatcher& dispatcher,
               btIDebugDraw* debugDraw, btTypedConstraint** sorted, const int* islands, int count);
    void processIsland(btCollisionObject** bodies, int numBodies, btPersistentManifold** manifolds,
                       int numManifolds, int islandId) override;
    // Solves what is gathered.
    void Flush();
    void Reserve(const CrowdRoom& room);

   private:
    btConstraintSolver* solver_ = nullptr;
    btContactSolverInfo* info_ = nullptr;
    btDispatcher* dispatcher_ = nullptr;
    btIDebugDraw* debugDraw_ = nullptr;
    btTypedConstraint** sorted_ = nullptr;
    const int* islands_ = nullptr;
    int count_ = 0;
    btAlignedObjectArray<btCollisionObject*> bodies_;
    btAlignedObjectArray<btPersistentManifold*> manifolds_;
    btAlignedObjectArray<btTypedConstraint*> joints_;
  };

  IslandSolver islands_;
  std::vector<std::pair<int, int>> order_;  // (island, index in the world's joints)
  std::vector<int> sortedIslands_;
};

}  // namespace engine::physics::detail
