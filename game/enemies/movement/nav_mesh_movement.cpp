#include "game/enemies/movement/nav_mesh_movement.h"

#include <glm/geometric.hpp>

#include <cstdio>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace Enemies {

namespace {

std::string Where(const engine::Vector3& p) {
  char text[64];
  std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", static_cast<double>(p.x),
                static_cast<double>(p.y), static_cast<double>(p.z));
  return text;
}

}  // namespace

void NavMeshMovement::Describe(engine::assets::TypeDescription<NavMeshMovement>& d) {
  d.Inherit<EnemyMovement>()
      .Field("_agent", &NavMeshMovement::_agent)
      .Field("_collider", &NavMeshMovement::_collider)
      .Field("_distanceError", &NavMeshMovement::_distanceError);
}

void NavMeshMovement::Awake() {
  engine::nav::NavMeshAgent* agent = _agent.Get();
  if (agent == nullptr) {
    engine::Log::Error("NavMeshMovement:: \"" + GetGameObject().Path() +
                       "\" has no navigation agent; the enemy will not walk.");
    return;
  }
  agent->SetSpeed(CurrentSpeed());
  agent->SetAngularSpeed(_rotationSpeed);
  agent->SetStoppingDistance(_stoppingDistance);
}

// Gives null when the agent is missing, disabled or on an inactive object, so callers need a
// single null test before steering it.
engine::nav::NavMeshAgent* NavMeshMovement::UsableAgent() const {
  engine::nav::NavMeshAgent* agent = _agent.Get();
  return agent != nullptr && agent->IsActiveAndEnabled() ? agent : nullptr;
}

void NavMeshMovement::SetSpeedModifier(float value) {
  _speedModifier = value;
  // Goes to the agent even while it is disabled; a modifier of 0.5 halves `_maxSpeed`.
  if (engine::nav::NavMeshAgent* agent = _agent.Get()) agent->SetSpeed(_maxSpeed * value);
}

void NavMeshMovement::SetDestination(const engine::Vector3& dest) {
  engine::nav::NavMeshAgent* agent = UsableAgent();
  if (agent == nullptr) return;
  SetHasDestination(true);
  _destReached = false;
  if (dest != _dest) reachable_.reset();
  _dest = dest;
  agent->SetDestination(dest);
}

void NavMeshMovement::Move() {
  engine::nav::NavMeshAgent* agent = UsableAgent();
  if (agent == nullptr || !HasDestination()) return;
  IsMoving.SetValue(true);
  agent->SetIsStopped(false);
  // Sends the stored goal again and clears the arrival flag, so a walk resumed after a stop is
  // measured afresh.
  SetDestination(_dest);
}

void NavMeshMovement::Stop() {
  engine::nav::NavMeshAgent* agent = UsableAgent();
  if (agent == nullptr) return;
  IsMoving.SetValue(false);
  agent->SetIsStopped(true);
  agent->SetVelocity(engine::Vector3(0.0f));
}

float NavMeshMovement::Reach(const engine::nav::NavMeshAgent& agent) const {
  return _stoppingDistance + agent.Radius() + _distanceError;
}

void NavMeshMovement::SettleForReachable(const engine::nav::NavMeshAgent& agent) {
  if (agent.PathStatus() != engine::nav::NavMeshPathStatus::Partial) return;
  const std::optional<engine::Vector3> end = agent.PathEnd();
  if (!end || glm::distance(*end, _dest) <= Reach(agent)) return;
  reachable_ = end;
  if (reportedUnreachable_) return;
  reportedUnreachable_ = true;
  engine::Log::Warning("NavMeshMovement:: \"" + GetGameObject().Path() +
                       "\" cannot reach its destination " + Where(_dest) +
                       " on the navigation mesh; it walks to the nearest reachable point " +
                       Where(*end) + " and stops there.");
}

void NavMeshMovement::FixedUpdate() {
  if (!IsMoving.Value()) return;
  engine::nav::NavMeshAgent* agent = _agent.Get();
  if (agent == nullptr) return;
  SettleForReachable(*agent);
  const engine::Vector3 goal = reachable_.value_or(_dest);
  _destReached = glm::distance(agent->GetTransform().Position(), goal) <= Reach(*agent);
  if (_destReached) Stop();
}

void NavMeshMovement::DisablePhysics() {
  engine::nav::NavMeshAgent* agent = _agent.Get();
  if (agent == nullptr || !agent->Enabled()) return;
  // Has to come before the agent is disabled: `Stop` returns early without a usable agent and
  // would leave `IsMoving` true.
  Stop();
  agent->ResetPath();
  agent->SetEnabled(false);
  if (engine::physics::Collider* collider = _collider.Get()) collider->SetEnabled(false);
}

void NavMeshMovement::Warp(const engine::Vector3& dir, const engine::Vector3&, float pushForce) {
  engine::nav::NavMeshAgent* agent = UsableAgent();
  // A zero direction has no unit vector, and normalizing it would divide by zero.
  if (agent == nullptr || glm::length(dir) <= 0.0f) return;
  // Only the heading of `dir` counts, not its length. A force of 50 over a 0.02 s step moves the
  // agent 0.1 units.
  const engine::Vector3 shove = glm::normalize(dir) * engine::Time::Delta() * pushForce * 0.1f;
  agent->Warp(agent->GetTransform().Position() + shove);
}

}  // namespace Enemies
