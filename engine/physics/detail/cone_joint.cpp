#include "engine/physics/detail/cone_joint.h"

#include <cmath>

namespace engine::physics::detail {

namespace {

// How much of a limit's overshoot is taken back per second, as a share of the step rate.
constexpr btScalar kLimitBias = 0.3f;

}  // namespace

ConeJoint::ConeJoint(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                     const btTransform& frameB, btScalar swing, btScalar twist)
    : btTypedConstraint(MAX_CONSTRAINT_TYPE, a, b),
      frameA_(frameA),
      frameB_(frameB),
      swing_(swing),
      twist_(twist) {}

void ConeJoint::getInfo1(btConstraintInfo1* info) {
  const btTransform& bodyA = m_rbA.getCenterOfMassTransform();
  const btTransform& bodyB = m_rbB.getCenterOfMassTransform();
  const btTransform a = bodyA * frameA_;
  const btTransform b = bodyB * frameB_;
  pivotA_ = a.getOrigin();
  pivotB_ = b.getOrigin();
  armA_ = pivotA_ - bodyA.getOrigin();
  armB_ = pivotB_ - bodyB.getOrigin();
  limitCount_ = 0;

  const btVector3 axisA = a.getBasis().getColumn(0);
  const btVector3 axisB = b.getBasis().getColumn(0);
  const btScalar swing = btAcos(btClamped(axisA.dot(axisB), btScalar(-1), btScalar(1)));
  if (swing > swing_) {
    btVector3 across = axisA.cross(axisB);
    if (across.length2() < SIMD_EPSILON) {
      btVector3 unused;
      btPlaneSpace1(axisA, across, unused);
    }
    limits_[limitCount_++] = {across.normalized(), swing - swing_};
  }

  // The twist is what is left of the second frame's turn once the swing is taken out of it.
  const btQuaternion unswung = shortestArcQuat(axisA, axisB) * a.getRotation();
  const btQuaternion twist = b.getRotation() * unswung.inverse();
  const btScalar along = twist.x() * axisB.x() + twist.y() * axisB.y() + twist.z() * axisB.z();
  btScalar angle = 2 * btAtan2(along, twist.w());
  if (angle > SIMD_PI) angle -= SIMD_2_PI;
  if (angle < -SIMD_PI) angle += SIMD_2_PI;
  if (btFabs(angle) > twist_) {
    limits_[limitCount_++] = {angle > 0 ? axisB : -axisB, btFabs(angle) - twist_};
  }

  info->m_numConstraintRows = 3 + limitCount_;
  info->nub = 3;
}

void ConeJoint::getInfo2(btConstraintInfo2* info) {
  const int skip = info->rowskip;
  // The pivots stay together: three rows, one per world axis.
  const btVector3 axes[3] = {btVector3(1, 0, 0), btVector3(0, 1, 0), btVector3(0, 0, 1)};
  const btScalar pull = info->fps * info->erp;
  for (int i = 0; i < 3; ++i) {
    const int row = i * skip;
    const btVector3 angularA = armA_.cross(axes[i]);
    const btVector3 angularB = -armB_.cross(axes[i]);
    for (int k = 0; k < 3; ++k) {
      info->m_J1linearAxis[row + k] = axes[i][k];
      info->m_J2linearAxis[row + k] = -axes[i][k];
      info->m_J1angularAxis[row + k] = angularA[k];
      info->m_J2angularAxis[row + k] = angularB[k];
    }
    info->m_constraintError[row] = pull * (pivotB_[i] - pivotA_[i]);
  }
  // Each limit passed turns the bodies back towards it, never further apart.
  const btScalar bias = info->fps * kLimitBias;
  for (int l = 0; l < limitCount_; ++l) {
    const int row = (3 + l) * skip;
    const Limit& limit = limits_[l];
    for (int k = 0; k < 3; ++k) {
      info->m_J1angularAxis[row + k] = limit.axis[k];
      info->m_J2angularAxis[row + k] = -limit.axis[k];
    }
    info->m_constraintError[row] = bias * limit.error;
    info->m_lowerLimit[row] = 0;
    info->m_upperLimit[row] = SIMD_INFINITY;
  }
}

}  // namespace engine::physics::detail
