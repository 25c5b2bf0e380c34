#include "engine/physics/detail/dynamics_world.h"

#include <BulletDynamics/ConstraintSolver/btConstraintSolver.h>
#include <BulletDynamics/ConstraintSolver/btTypedConstraint.h>

#include <algorithm>

namespace engine::physics::detail {

namespace {

// The island a joint is solved with: its first body's, or its second's when the first is static
// or kinematic (island -1 for a joint between two of them).
int IslandOf(const btTypedConstraint* joint) {
  const int a = joint->getRigidBodyA().getIslandTag();
  return a >= 0 ? a : joint->getRigidBodyB().getIslandTag();
}

}  // namespace

DynamicsWorld::DynamicsWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase,
                             btConstraintSolver* solver, btCollisionConfiguration* configuration)
    : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, configuration) {}

void DynamicsWorld::solveConstraints(btContactSolverInfo& solverInfo) {
  // A joint between two static or kinematic bodies (island -1) moves nothing and is left out.
  order_.clear();
  for (int i = 0; i < m_constraints.size(); ++i) {
    if (const int island = IslandOf(m_constraints[i]); island >= 0) order_.emplace_back(island, i);
  }
  // The index breaks ties, which keeps one island's joints in the order they were added. Joints 0,
  // 1, 2 in islands 5, 2, 5 sort to (2,1), (5,0), (5,2).
  std::sort(order_.begin(), order_.end());
  const int count = static_cast<int>(order_.size());
  m_sortedConstraints.resize(count);
  sortedIslands_.resize(order_.size());
  for (int k = 0; k < count; ++k) {
    m_sortedConstraints[k] = m_constraints[order_[static_cast<std::size_t>(k)].second];
    sortedIslands_[static_cast<std::size_t>(k)] = order_[static_cast<std::size_t>(k)].first;
  }
  islands_.Begin(*m_constraintSolver, solverInfo, *getDispatcher(), getDebugDrawer(),
                 count > 0 ? &m_sortedConstraints[0] : nullptr, sortedIslands_.data(), count);
  m_constraintSolver->prepareSolve(getNumCollisionObjects(), getDispatcher()->getNumManifolds());
  m_islandManager->buildAndProcessIslands(getDispatcher(), this, &islands_);
  // The last islands may not have filled a batch; without this they would go unsolved this step.
  islands_.Flush();
  m_constraintSolver->allSolved(solverInfo, getDebugDrawer());
}

void DynamicsWorld::IslandSolver::Begin(btConstraintSolver& solver, btContactSolverInfo& info,
                                        btDispatcher& dispatcher, btIDebugDraw* debugDraw,
                                        btTypedConstraint** sorted, const int* islands, int count) {
  solver_ = &solver;
  info_ = &info;
  dispatcher_ = &dispatcher;
  debugDraw_ = debugDraw;
  sorted_ = sorted;
  islands_ = islands;
  count_ = count;
  // Shrinking to zero keeps the arrays' storage for the next step.
  bodies_.resize(0);
  manifolds_.resize(0);
  joints_.resize(0);
}

void DynamicsWorld::IslandSolver::processIsland(btCollisionObject** bodies, int numBodies,
                                                btPersistentManifold** manifolds, int numManifolds,
                                                int islandId) {
  if (islandId < 0) {
    // Islands not split: everything in one group.
    solver_->solveGroup(bodies, numBodies, manifolds, numManifolds, sorted_, count_, *info_,
                        debugDraw_, dispatcher_);
    return;
  }
  // With islands 2, 5, 5 and id 5, low is at 1 and high at 3, so the two joints from index 1 on
  // belong to it. An island without joints gives an empty range.
  const auto [low, high] = std::equal_range(islands_, islands_ + count_, islandId);
  btTypedConstraint** const first = sorted_ + (low - islands_);
  btTypedConstraint** const last = sorted_ + (high - islands_);
  const int joints = static_cast<int>(last - first);
  if (info_->m_minimumSolverBatchSize <= 1) {
    solver_->solveGroup(bodies, numBodies, manifolds, numManifolds, joints > 0 ? first : nullptr,
                        joints, *info_, debugDraw_, dispatcher_);
    return;
  }
  for (int i = 0; i < numBodies; ++i)
    bodies_.push_back(bodies[i]);
  for (int i = 0; i < numManifolds; ++i)
    manifolds_.push_back(manifolds[i]);
  for (btTypedConstraint** j = first; j != last; ++j)
    joints_.push_back(*j);
  // Joints and manifolds count towards the batch, bodies do not. With a batch size of 128, 100
  // manifolds and 28 joints keep gathering; one more of either solves the group.
  if (joints_.size() + manifolds_.size() > info_->m_minimumSolverBatchSize) Flush();
}

void DynamicsWorld::IslandSolver::Flush() {
  solver_->solveGroup(bodies_.size() > 0 ? &bodies_[0] : nullptr, bodies_.size(),
                      manifolds_.size() > 0 ? &manifolds_[0] : nullptr, manifolds_.size(),
                      joints_.size() > 0 ? &joints_[0] : nullptr, joints_.size(), *info_,
                      debugDraw_, dispatcher_);
  // Emptied so that the next batch does not solve these islands again.
  bodies_.resize(0);
  manifolds_.resize(0);
  joints_.resize(0);
}

void DynamicsWorld::Reserve(const CrowdRoom& room) {
  islands_.Reserve(room);
  order_.reserve(room.joints);
  sortedIslands_.reserve(room.joints);
  // The islands are found over every collision object: colliders alone and bodies.
  getSimulationIslandManager()->getUnionFind().allocate(
      static_cast<int>(room.colliders + room.bodies));
}

void DynamicsWorld::IslandSolver::Reserve(const CrowdRoom& room) {
  bodies_.reserve(static_cast<int>(room.bodies));
  manifolds_.reserve(static_cast<int>(2 * room.colliders));
  joints_.reserve(static_cast<int>(room.joints));
}

}  // namespace engine::physics::detail
