#pragma once

#include <memory>

#include "engine/assets/describe.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/math.h"

namespace engine::physics {

class PhysicsWorld;
class Rigidbody;

namespace detail {
class Simulation;
struct JointState;
}  // namespace detail

// A ball joint with a cone limit, between the rigid body on its object and `ConnectedBody`: the
// two stay together at `Anchor` (in this object's local space); this body's `Axis` may swing
// away from where it pointed when the joint was made by up to `SwingLimit` degrees and twist
// about it by up to `TwistLimit` degrees either way. The joint is made when both bodies are in
// the simulation and dropped when either leaves it; changing a setting remakes it from the
// bodies' poses at that moment.
class Joint final : public Component {
 public:
  Joint();
  ~Joint() override;

  // Content fields: "connectedBody", "anchor", "axis", "swingLimit", "twistLimit".
  static void Describe(assets::TypeDescription<Joint>& d);

  Rigidbody* ConnectedBody() const noexcept { return connectedBody_.Get(); }
  void SetConnectedBody(Rigidbody* body);
  const Vector3& Anchor() const noexcept { return anchor_; }
  void SetAnchor(const Vector3& anchor);
  const Vector3& Axis() const noexcept { return axis_; }
  void SetAxis(const Vector3& axis);
  float SwingLimit() const noexcept { return swingLimit_; }
  void SetSwingLimit(float degrees);
  float TwistLimit() const noexcept { return twistLimit_; }
  void SetTwistLimit(float degrees);

  // Whether the constraint is in the simulation now.
  bool IsConnected() const noexcept;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsWorld;
  friend class detail::Simulation;

  void Remake();

  std::unique_ptr<detail::JointState> state_;
  PhysicsWorld* world_ = nullptr;
  Ref<Rigidbody> connectedBody_;
  Vector3 anchor_{0.0f};
  Vector3 axis_{0.0f, 1.0f, 0.0f};
  float swingLimit_ = 45.0f;
  float twistLimit_ = 20.0f;
};

}  // namespace engine::physics
