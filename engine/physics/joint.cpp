/*
 * Holds a joint's settings and moves the joint in and out of the physics world. Enabling finds the
 * scene's world and attaches to it; disabling and destroying detach. A setter stores its value and
 * then, for a registered joint, detaches and attaches again so that the constraint is built from
 * the new settings.
 */
#include "engine/physics/joint.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics/detail/simulation.h"
#include "engine/physics/detail/states.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine::physics {

void Joint::Describe(assets::TypeDescription<Joint>& d) {
  d.Field("connectedBody", &Joint::connectedBody_)
      .Field("anchor", &Joint::anchor_)
      .Field("axis", &Joint::axis_)
      .Field("swingLimit", &Joint::swingLimit_)
      .Field("twistLimit", &Joint::twistLimit_);
}

Joint::Joint() : state_(std::make_unique<detail::JointState>()) {}

// Defined here because the unique_ptr needs the complete JointState to delete it.
Joint::~Joint() = default;

void Joint::SetConnectedBody(Rigidbody* body) {
  connectedBody_ = Ref<Rigidbody>(body);
  Remake();
}

void Joint::SetAnchor(const Vector3& anchor) {
  anchor_ = anchor;
  Remake();
}

void Joint::SetAxis(const Vector3& axis) {
  // A zero axis has no direction, so the former axis stays.
  if (axis == Vector3(0.0f)) return;
  axis_ = axis;
  Remake();
}

void Joint::SetSwingLimit(float degrees) {
  swingLimit_ = degrees;
  Remake();
}

void Joint::SetTwistLimit(float degrees) {
  twistLimit_ = degrees;
  Remake();
}

bool Joint::IsConnected() const noexcept {
  return state_->constraint != nullptr;
}

void Joint::Remake() {
  // Before the joint is registered, a new setting is only stored; the next Attach picks it up.
  if (world_ == nullptr || !state_->registered) return;
  world_->Detach(*this);
  world_->Attach(*this);
}

void Joint::OnEnable() {
  world_ = &PhysicsWorld::For(GetGameObject().GetScene().GetWorld());
  world_->Attach(*this);
}

void Joint::OnDisable() {
  if (world_ != nullptr) world_->Detach(*this);
}

void Joint::OnDestroy() {
  if (world_ != nullptr) world_->Detach(*this);
  world_ = nullptr;
}

}  // namespace engine::physics
