#pragma once

#include <cstdint>
#include <memory>

#include "engine/assets/describe.h"
#include "engine/core/component.h"
#include "engine/math/math.h"

namespace engine::physics {

class PhysicsWorld;

namespace detail {
class Simulation;
struct BodyState;
}  // namespace detail

enum class ForceMode {
  Force,           // mass × distance / s², applied over the next physics step
  Acceleration,    // distance / s², over the next step, whatever the mass
  Impulse,         // mass × distance / s, at once
  VelocityChange,  // distance / s, at once, whatever the mass
};

// Axes along or about which a body does not move.
enum class Freeze : std::uint8_t {
  None = 0,
  PositionX = 1 << 0,
  PositionY = 1 << 1,
  PositionZ = 1 << 2,
  RotationX = 1 << 3,
  RotationY = 1 << 4,
  RotationZ = 1 << 5,
  Position = PositionX | PositionY | PositionZ,
  Rotation = RotationX | RotationY | RotationZ,
  All = Position | Rotation,
};
}  // namespace engine::physics

template <>
struct engine::assets::EnumNames<engine::physics::Freeze> {
  using T = engine::physics::Freeze;
  static constexpr EnumEntry<T> kEntries[] = {
      {"None", T::None},           {"PositionX", T::PositionX},
      {"PositionY", T::PositionY}, {"PositionZ", T::PositionZ},
      {"RotationX", T::RotationX}, {"RotationY", T::RotationY},
      {"RotationZ", T::RotationZ}, {"Position", T::Position},
      {"Rotation", T::Rotation},   {"All", T::All}};
  static std::span<const EnumEntry<T>> Entries() { return kEntries; }
};

namespace engine::physics {

constexpr Freeze operator|(Freeze a, Freeze b) noexcept {
  return static_cast<Freeze>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr bool HasFlag(Freeze set, Freeze flag) noexcept {
  return (static_cast<std::uint8_t>(set) & static_cast<std::uint8_t>(flag)) != 0;
}

// Makes its object's colliders (on the object and below, up to the next rigid body) one moving
// body. A dynamic body is moved by the simulation, which writes its pose into the transform after
// every step; setting the transform teleports it. A kinematic body follows its transform and
// pushes dynamic bodies without being pushed. Velocities, forces and sleep work only on a body in
// the simulation (its object active); before that they are kept and applied when it joins.
// Angular velocities are in radians per second, world axes. A dynamic body spins at most
// `MaxAngularVelocity` (7 unless set, as game physics commonly caps it), checked at the start of
// every step: a small body given a large torque impulse turns fast, not thousands of times a
// second.
class Rigidbody final : public Component {
 public:
  Rigidbody();
  ~Rigidbody() override;

  // Content fields: "mass", "drag", "angularDrag", "maxAngularVelocity", "useGravity",
  // "isKinematic", "constraints" (one name of `Freeze`).
  static void Describe(assets::TypeDescription<Rigidbody>& d);

  float Mass() const noexcept { return mass_; }
  // A mass of 0 or less is refused with a warning.
  void SetMass(float mass);
  // Linear and angular drag: the velocity shrinks by the factor 1 / (1 + drag × step) each step.
  float Drag() const noexcept { return drag_; }
  void SetDrag(float drag);
  float AngularDrag() const noexcept { return angularDrag_; }
  void SetAngularDrag(float drag);
  float MaxAngularVelocity() const noexcept { return maxAngularVelocity_; }
  // A negative cap is refused with a warning.
  void SetMaxAngularVelocity(float radiansPerSecond);
  bool UseGravity() const noexcept { return useGravity_; }
  void SetUseGravity(bool use);
  bool IsKinematic() const noexcept { return isKinematic_; }
  void SetIsKinematic(bool kinematic);
  Freeze Constraints() const noexcept { return constraints_; }
  void SetConstraints(Freeze constraints);

  Vector3 Velocity() const;
  void SetVelocity(const Vector3& velocity);
  Vector3 AngularVelocity() const;
  void SetAngularVelocity(const Vector3& velocity);
  // The velocity of the body's material at a world point (linear plus the spin's share).
  Vector3 PointVelocity(const Vector3& worldPoint) const;

  void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(const Vector3& force, const Vector3& worldPoint,
                          ForceMode mode = ForceMode::Force);
  void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);

  // A body at rest for a while sleeps; it wakes when touched, pushed or moved.
  bool IsSleeping() const;
  void Sleep();
  void WakeUp();

  // The body's pose in the simulation (the transform's until it joins).
  Vector3 Position() const;
  Quaternion Rotation() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsWorld;
  friend class detail::Simulation;
  friend class Collider;

  void Refresh();

  std::unique_ptr<detail::BodyState> state_;
  PhysicsWorld* world_ = nullptr;
  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  float maxAngularVelocity_ = 7.0f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  Freeze constraints_ = Freeze::None;
};

}  // namespace engine::physics
