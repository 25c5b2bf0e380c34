#pragma once

#include <BulletDynamics/ConstraintSolver/btTypedConstraint.h>

namespace engine::physics::detail {

// The joint's constraint: a ball joint whose frame's x axis on the second body may swing away
// from the first body's by up to `swing` radians (a round cone) and twist about itself by up to
// `twist` either way. The angles are worked out once per step, when the solver asks how many rows
// the joint needs, and kept for the rows themselves; a limit adds its row only while it is passed.
class ConeJoint final : public btTypedConstraint {
 public:
  ConeJoint(btRigidBody& a, btRigidBody& b, const btTransform& frameA, const btTransform& frameB,
            btScalar swing, btScalar twist);

  void getInfo1(btConstraintInfo1* info) override;
  void getInfo2(btConstraintInfo2* info) override;
  // No settable solver parameters: the world's defaults hold.
  void setParam(int, btScalar, int) override {}
  btScalar getParam(int, int) const override { return 0; }

 private:
  // Pulls back along `axis` (first body's spin minus the second's) by `error` radians too far.
  struct Limit {
    btVector3 axis;
    btScalar error = 0;
  };

  btTransform frameA_;
  btTransform frameB_;
  btScalar swing_;
  btScalar twist_;
  // Worked out in getInfo1 for getInfo2.
  btVector3 pivotA_;
  btVector3 pivotB_;
  btVector3 armA_;  // pivot minus centre of mass, world axes
  btVector3 armB_;
  Limit limits_[2];
  int limitCount_ = 0;
};

}  // namespace engine::physics::detail
