#include "engine/nav/nav_mesh_agent.h"

#include <DetourCommon.h>

#include <array>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/nav/detail/crowd.h"
#include "engine/nav/detail/nav_mesh_data.h"
#include "engine/nav/nav_mesh_surface.h"
#include "engine/nav/navigation_system.h"

namespace engine::nav {

namespace {

// The nearest mesh point of `position` on the agent's surface.
bool Nearest(const detail::AgentState& s, const Vector3& position, dtPolyRef& poly,
             Vector3& point) {
  NavMeshSurface* surface = s.surface.Get();
  if (surface == nullptr || !surface->Mesh()) return false;
  detail::NavMeshData& data = surface->Mesh()->Data();
  poly = 0;
  data.query->findNearestPoly(detail::Raw(position), detail::kSearchExtents, &data.filter, &poly,
                              &point.x);
  return poly != 0;
}

// Finds the polygon afresh from the stored destination instead of keeping a reference to it.
// Callers must already have made sure that the agent has a crowd.
bool RequestTarget(detail::AgentState& s) {
  dtPolyRef poly = 0;
  Vector3 point(0.0f);
  if (!s.destination || !Nearest(s, *s.destination, poly, point)) return false;
  return s.Crowd()->requestMoveTarget(s.index, poly, &point.x);
}

}  // namespace

void NavMeshAgent::Describe(assets::TypeDescription<NavMeshAgent>& d) {
  d.Field("speed", &NavMeshAgent::speed_)
      .Field("acceleration", &NavMeshAgent::acceleration_)
      .Field("angularSpeed", &NavMeshAgent::angularSpeed_)
      .Field("stoppingDistance", &NavMeshAgent::stoppingDistance_)
      .Field("radius", &NavMeshAgent::radius_,
             assets::InRange(0.0f, NavMeshBuildSettings::MaxAgentSize))
      .Field("height", &NavMeshAgent::height_,
             assets::InRange(0.0f, NavMeshBuildSettings::MaxAgentSize));
}

NavMeshAgent::NavMeshAgent() : state_(std::make_unique<detail::AgentState>()) {}

NavMeshAgent::~NavMeshAgent() = default;

void NavMeshAgent::PushParameters() {
  if (dtCrowd* crowd = state_->Crowd()) {
    // Starts from a copy of the current parameters, so those not set below keep their values.
    dtCrowdAgentParams params = crowd->getAgent(state_->index)->params;
    params.maxSpeed = speed_;
    params.maxAcceleration = acceleration_;
    // The cap applies to the crowd's copy only; `radius_` keeps what was set. A radius of 3 is
    // sent as 2, giving ranges of 24 and 60.
    params.radius = std::min(radius_, detail::kMaxAgentRadius);
    params.height = height_;
    params.collisionQueryRange = params.radius * 12.0f;
    params.pathOptimizationRange = params.radius * 30.0f;
    crowd->updateAgentParameters(state_->index, &params);
  }
}

void NavMeshAgent::SetSpeed(float speed) {
  speed_ = std::max(0.0f, speed);
  PushParameters();
}

void NavMeshAgent::SetAcceleration(float acceleration) {
  acceleration_ = std::max(0.0f, acceleration);
  PushParameters();
}

void NavMeshAgent::SetRadius(float radius) {
  radius_ = std::max(0.0f, radius);
  PushParameters();
}

void NavMeshAgent::SetHeight(float height) {
  height_ = std::max(0.01f, height);
  PushParameters();
}

bool NavMeshAgent::SetDestination(const Vector3& destination) {
  if (!Commandable() || system_ == nullptr) return false;
  // Binding comes first, since the agent may not have a slot yet. If anything fails here, the
  // previous destination stays in place.
  system_->Bind(*this);
  detail::AgentState& s = *state_;
  dtPolyRef poly = 0;
  Vector3 point(0.0f);
  if (s.Crowd() == nullptr || !Nearest(s, destination, poly, point)) return false;
  s.destination = destination;
  s.arrived = false;
  // A stopped agent only remembers the destination; SetIsStopped(false) sends it later. The result
  // is true either way.
  if (!stopped_) s.Crowd()->requestMoveTarget(s.index, poly, &point.x);
  return true;
}

std::optional<Vector3> NavMeshAgent::Destination() const {
  return state_->destination;
}

bool NavMeshAgent::PathPending() const {
  const dtCrowdAgent* a = state_->Agent();
  if (a == nullptr) return false;
  return a->targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
         a->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
         a->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

// A failed target is neither valid nor pending, so both this and PathPending then return false.
bool NavMeshAgent::HasPath() const {
  const dtCrowdAgent* a = state_->Agent();
  return a != nullptr && a->targetState == DT_CROWDAGENT_TARGET_VALID;
}

NavMeshPathStatus NavMeshAgent::PathStatus() const {
  const std::optional<Vector3> end = PathEnd();
  if (!end || !state_->destination) return NavMeshPathStatus::Invalid;
  const NavMeshSurface* surface = state_->surface.Get();
  const bool off = surface != nullptr && surface->Mesh() &&
                   detail::Off(*end, *state_->destination, surface->Mesh()->Settings());
  return state_->Agent()->partial || off ? NavMeshPathStatus::Partial : NavMeshPathStatus::Complete;
}

std::optional<Vector3> NavMeshAgent::PathEnd() const {
  if (!HasPath()) return std::nullopt;
  const float* end = state_->Agent()->corridor.getTarget();
  return Vector3(end[0], end[1], end[2]);
}

float NavMeshAgent::RemainingDistance() const {
  const detail::AgentState& s = *state_;
  if (!s.destination) return 0.0f;
  const dtCrowdAgent* a = s.Agent();
  const Vector3 position =
      a != nullptr ? Vector3(a->npos[0], a->npos[1], a->npos[2]) : GetTransform().Position();
  // Until the path is valid there are no corners to follow, so the straight line to the requested
  // point stands in.
  if (a == nullptr || a->targetState != DT_CROWDAGENT_TARGET_VALID)
    return glm::distance(position, *s.destination);
  // Along the corners of the corridor the agent follows.
  std::array<Vector3, 64> corners{};
  int count = 0;
  const dtNavMeshQuery& query = *s.Crowd()->getNavMeshQuery();
  query.findStraightPath(a->npos, a->corridor.getTarget(), a->corridor.getPath(),
                         a->corridor.getPathCount(), &corners[0].x, nullptr, nullptr, &count,
                         static_cast<int>(corners.size()));
  float length = 0.0f;
  Vector3 from = position;
  for (int i = 0; i < count; ++i) {
    // From (0, 0, 0) through (3, 0, 0) to (3, 0, 4) this adds 3 and 4 for 7, where the straight
    // line would give 5.
    length += glm::distance(from, corners[static_cast<std::size_t>(i)]);
    from = corners[static_cast<std::size_t>(i)];
  }
  return length;
}

void NavMeshAgent::SetIsStopped(bool stopped) {
  if (!Commandable()) return;
  stopped_ = stopped;
  detail::AgentState& s = *state_;
  if (s.Crowd() == nullptr) return;
  if (stopped) {
    // Clears the crowd's target but not `s.destination`, which is what lets the agent resume.
    // Zeroing the velocity then halts it at once instead of letting it slow down.
    s.Crowd()->resetMoveTarget(s.index);
    SetVelocity(Vector3(0.0f));
  } else if (!s.arrived) {
    RequestTarget(s);
  }
}

Vector3 NavMeshAgent::Velocity() const {
  const dtCrowdAgent* a = state_->Agent();
  return a != nullptr ? Vector3(a->vel[0], a->vel[1], a->vel[2]) : Vector3(0.0f);
}

void NavMeshAgent::SetVelocity(const Vector3& velocity) {
  if (!Commandable()) return;
  dtCrowd* crowd = state_->Crowd();
  if (crowd == nullptr) return;
  dtCrowdAgent* a = crowd->getEditableAgent(state_->index);
  // Current, avoidance-adjusted and desired velocity are all replaced, so the next crowd step does
  // not start from an older value in one of them.
  dtVcopy(a->vel, &velocity.x);
  dtVcopy(a->nvel, &velocity.x);
  dtVcopy(a->dvel, &velocity.x);
}

bool NavMeshAgent::Warp(const Vector3& position) {
  if (!Commandable() || system_ == nullptr) return false;
  detail::AgentState& s = *state_;
  dtPolyRef poly = 0;
  Vector3 point(0.0f);
  // Without a slot there is nothing to move in the crowd: the transform goes to the raw position,
  // and the result tells whether binding from there worked.
  if (s.Crowd() == nullptr) {
    GetTransform().SetPosition(position);
    system_->Bind(*this);
    return IsOnNavMesh();
  }
  if (!Nearest(s, position, poly, point)) return false;
  dtCrowd* crowd = s.Crowd();
  // Copied by value because removeAgent gives up the slot it is read from. Adding the agent again
  // starts it on the new polygon, possibly under a different index.
  const dtCrowdAgentParams params = crowd->getAgent(s.index)->params;
  crowd->removeAgent(s.index);
  s.index = crowd->addAgent(&point.x, &params);
  if (s.index < 0) {
    // No slot was given, so the surface link is dropped as well; the transform has not been moved
    // yet.
    s.surface = nullptr;
    return false;
  }
  GetTransform().SetPosition(point);
  s.lastPosition = GetTransform().Position();
  // The new slot has no target, so an unfinished trip has to be requested again.
  if (!stopped_ && !s.arrived) RequestTarget(s);
  return true;
}

void NavMeshAgent::ResetPath() {
  if (!Commandable()) return;
  // Forgetting the destination also keeps a later SetIsStopped(false) from resuming the old trip.
  state_->destination.reset();
  state_->arrived = false;
  if (dtCrowd* crowd = state_->Crowd()) crowd->resetMoveTarget(state_->index);
}

bool NavMeshAgent::IsOnNavMesh() const {
  return state_->Agent() != nullptr;
}

void NavMeshAgent::OnEnable() {
  system_ = &NavigationSystem::For(GetGameObject().GetScene().GetWorld());
  system_->Add(*this);
}

void NavMeshAgent::OnDisable() {
  // Remove needs the system, so the pointer is cleared afterwards. Resetting `stopped_` means a
  // re-enabled agent starts out free to move.
  if (system_ != nullptr) system_->Remove(*this);
  system_ = nullptr;
  stopped_ = false;
}

}  // namespace engine::nav
