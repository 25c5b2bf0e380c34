#include "engine/physics/detail/crowd_room.h"

namespace engine::physics::detail {

namespace {
// A touching pair of colliders holds up to four contact points; most hold one or two.
constexpr std::size_t kContactsPerCollider = 4;
// The rows of a ragdoll's cone joint.
constexpr std::size_t kRowsPerJoint = 6;

int Count(std::size_t n) {
  return static_cast<int>(n);
}
}  // namespace

void RoomySolver::Reserve(const CrowdRoom& room) {
  const int contacts = Count(kContactsPerCollider * room.colliders);
  const int rows = Count(kRowsPerJoint * room.joints);
  m_tmpSolverBodyPool.reserve(Count(room.bodies + 1));  // and the shared fixed body
  m_tmpSolverContactConstraintPool.reserve(contacts);
  m_tmpSolverContactFrictionConstraintPool.reserve(contacts);
  m_orderTmpConstraintPool.reserve(contacts);
  m_orderFrictionConstraintPool.reserve(contacts);
  m_tmpSolverNonContactConstraintPool.reserve(rows);
  m_orderNonContactConstraintPool.reserve(rows);
  m_tmpConstraintSizesPool.reserve(Count(room.joints));
}

void RoomyDispatcher::Reserve(const CrowdRoom& room) {
  m_manifoldsPtr.reserve(Count(2 * room.colliders));
}

}  // namespace engine::physics::detail
