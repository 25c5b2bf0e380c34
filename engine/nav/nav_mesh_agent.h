#pragma once

#include <memory>
#include <optional>

#include "engine/assets/describe.h"
#include "engine/core/component.h"
#include "engine/math/math.h"
#include "engine/nav/nav_mesh.h"

namespace engine::nav {

class NavigationSystem;

namespace detail {
struct AgentState;
}

// Walks its object over the navigation mesh of the surface under it, steering round the others.
// It moves in the physics step (see `NavigationSystem`), writes its position into the transform
// and turns the transform towards where it walks at `AngularSpeed`. Moving the transform by hand
// teleports it (as `Warp` does).
//
// Commands (`SetDestination`, `SetIsStopped`, `Warp`, `ResetPath`, `SetVelocity`) are ignored,
// returning false where they return anything, while the agent is disabled or its object
// inactive. Stopping halts it at once: its velocity is zero from that call; resuming walks on to
// the same destination. An agent stops on its own within `StoppingDistance` of the destination
// and keeps the destination (`RemainingDistance` still measures to it).
class NavMeshAgent final : public Component {
 public:
  NavMeshAgent();
  ~NavMeshAgent() override;

  // Content fields: "speed", "acceleration", "angularSpeed", "stoppingDistance", "radius",
  // "height".
  static void Describe(assets::TypeDescription<NavMeshAgent>& d);

  float Speed() const noexcept { return speed_; }
  void SetSpeed(float speed);
  float Acceleration() const noexcept { return acceleration_; }
  void SetAcceleration(float acceleration);
  // Degrees per second.
  float AngularSpeed() const noexcept { return angularSpeed_; }
  void SetAngularSpeed(float degrees) { angularSpeed_ = degrees; }
  float StoppingDistance() const noexcept { return stoppingDistance_; }
  void SetStoppingDistance(float distance) { stoppingDistance_ = distance; }
  float Radius() const noexcept { return radius_; }
  void SetRadius(float radius);
  float Height() const noexcept { return height_; }
  void SetHeight(float height);

  // Asks for a path; it is found at the next step (`PathPending` until then). False when the
  // agent is disabled, not on a mesh, or the destination is nowhere near one.
  bool SetDestination(const Vector3& destination);
  std::optional<Vector3> Destination() const;
  bool PathPending() const;
  bool HasPath() const;
  // How far the path goes: `Partial` when it ends short of the destination, at the nearest
  // point the agent can reach (the destination is off the mesh, or cut off from the agent);
  // `Invalid` while it has none.
  NavMeshPathStatus PathStatus() const;
  // Where the path ends (the destination, or the nearest reachable point to it); empty without
  // a path.
  std::optional<Vector3> PathEnd() const;
  // Along the path to the destination; 0 without one.
  float RemainingDistance() const;
  bool IsStopped() const noexcept { return stopped_; }
  void SetIsStopped(bool stopped);
  Vector3 Velocity() const;
  void SetVelocity(const Vector3& velocity);
  // Moves the agent to the nearest mesh point of `position` at once; the walk goes on from there.
  bool Warp(const Vector3& position);
  // Forgets the destination and stops walking.
  void ResetPath();
  bool IsOnNavMesh() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class NavigationSystem;

  bool Commandable() const { return IsActiveAndEnabled() && !IsDestroyRequested(); }
  void PushParameters();

  std::unique_ptr<detail::AgentState> state_;
  NavigationSystem* system_ = nullptr;
  float speed_ = 3.5f;
  float acceleration_ = 8.0f;
  float angularSpeed_ = 120.0f;
  float stoppingDistance_ = 0.0f;
  float radius_ = 0.5f;
  float height_ = 2.0f;
  bool stopped_ = false;
};

}  // namespace engine::nav
