#include "engine/physics/detail/dynamics_world.h"

#include <BulletDynamics/ConstraintSolver/btConstraintSolver.h>
#include <BulletDynamics/ConstraintSolver/btTypedConstraint.h>

#include <algorithm>

namespace engine::physics::detail {

namespace {

// The island a joint is solved with: its first body's, or its second's when the first is static
// or kinematic (island -1: such a joint between two of them is never solved).
int IslandOf(const btTypedConstraint* joint) {
  const int a = joint->getRigidBodyA().getIslandTag();
  return a >= 0 ? a : joint->getRigidBodyB().getIslandTag();
}

}  // namespace

DynamicsWorld::DynamicsWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase,
                             btConstraintSolver* solver, btCollisionConfiguration* configuration)
    : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, configuration) {}

void DynamicsWorld::solveConstraints(btContactSolverInfo& solverInfo) {
  const int count = m_constraints.size();
  m_sortedConstraints.resize(count);
  for (int i = 0; i < count; ++i)
    m_sortedConstraints[i] = m_constraints[i];
  // Bullet's sort, so that joints of one island keep Bullet's order among themselves.
  m_sortedConstraints.quickSort([](const btTypedConstraint* a, const btTypedConstraint* b) {
    return IslandOf(a) < IslandOf(b);
  });
  islands_.Begin(*m_constraintSolver, solverInfo, *getDispatcher(), getDebugDrawer(),
                 count > 0 ? &m_sortedConstraints[0] : nullptr, count);
  m_constraintSolver->prepareSolve(getNumCollisionObjects(), getDispatcher()->getNumManifolds());
  m_islandManager->buildAndProcessIslands(getDispatcher(), this, &islands_);
  islands_.Flush();
  m_constraintSolver->allSolved(solverInfo, getDebugDrawer());
}

void DynamicsWorld::IslandSolver::Begin(btConstraintSolver& solver, btContactSolverInfo& info,
                                        btDispatcher& dispatcher, btIDebugDraw* debugDraw,
                                        btTypedConstraint** sorted, int count) {
  solver_ = &solver;
  info_ = &info;
  dispatcher_ = &dispatcher;
  debugDraw_ = debugDraw;
  sorted_ = sorted;
  count_ = count;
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
  btTypedConstraint** const end = sorted_ + count_;
  btTypedConstraint** first = std::lower_bound(
      sorted_, end, islandId, [](const btTypedConstraint* j, int id) { return IslandOf(j) < id; });
  btTypedConstraint** last = std::upper_bound(
      first, end, islandId, [](int id, const btTypedConstraint* j) { return id < IslandOf(j); });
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
  if (joints_.size() + manifolds_.size() > info_->m_minimumSolverBatchSize) Flush();
}

void DynamicsWorld::IslandSolver::Flush() {
  solver_->solveGroup(bodies_.size() > 0 ? &bodies_[0] : nullptr, bodies_.size(),
                      manifolds_.size() > 0 ? &manifolds_[0] : nullptr, manifolds_.size(),
                      joints_.size() > 0 ? &joints_[0] : nullptr, joints_.size(), *info_,
                      debugDraw_, dispatcher_);
  bodies_.resize(0);
  manifolds_.resize(0);
  joints_.resize(0);
}

}  // namespace engine::physics::detail
