#include "engine/nav/navigation_system.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/nav/detail/crowd.h"
#include "engine/nav/detail/nav_mesh_data.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_mesh_surface.h"

namespace engine::nav {

namespace detail {

// Null while the agent is unbound, so callers can test the result instead of checking surface and
// index themselves.
dtCrowd* AgentState::Crowd() const {
  NavMeshSurface* s = surface.Get();
  return s != nullptr && index >= 0 ? s->state_->crowd.get() : nullptr;
}

const dtCrowdAgent* AgentState::Agent() const {
  dtCrowd* crowd = Crowd();
  return crowd != nullptr ? crowd->getAgent(index) : nullptr;
}

}  // namespace detail

namespace {

dtCrowdAgentParams Parameters(const NavMeshAgent& agent) {
  dtCrowdAgentParams p{};
  // Capped at the same limit the crowd was initialised with in NavMeshSurface::Build.
  p.radius = std::min(agent.Radius(), detail::kMaxAgentRadius);
  p.height = agent.Height();
  p.maxAcceleration = agent.Acceleration();
  p.maxSpeed = agent.Speed();
  // Both ranges grow with the capped radius: 0.5 gives a neighbour query of 6 and a path
  // optimisation range of 15.
  p.collisionQueryRange = p.radius * 12.0f;
  p.pathOptimizationRange = p.radius * 30.0f;
  p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION |
                  DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
  p.obstacleAvoidanceType = 0;
  p.separationWeight = 2.0f;
  return p;
}

// Turns `rotation` towards `target` by at most `maxDegrees`.
Quaternion RotateTowards(const Quaternion& rotation, const Quaternion& target, float maxDegrees) {
  const float angle = Angle(rotation, target);
  // The second test keeps a zero angle out of the division below even when maxDegrees is negative.
  if (angle <= maxDegrees || angle <= 0.0f) return target;
  // With 90 degrees to go and 2.4 allowed, the fraction is about 0.027 of the way.
  return glm::slerp(rotation, target, maxDegrees / angle);
}

// Whether the straight line from the agent to its corridor's end is within `distance`. The way
// along the corridor is never shorter, so the corridor need only be walked once this holds.
bool CorridorEndWithin(const dtCrowdAgent& agent, float distance) {
  const float* end = agent.corridor.getTarget();
  return glm::distance(Vector3(agent.npos[0], agent.npos[1], agent.npos[2]),
                       Vector3(end[0], end[1], end[2])) <= distance;
}

}  // namespace

NavigationSystem::NavigationSystem() = default;

NavigationSystem::~NavigationSystem() = default;

NavigationSystem& NavigationSystem::For(World& world) {
  if (auto* existing = world.GetSystem<NavigationSystem>()) return *existing;
  return world.AddSystem(std::make_unique<NavigationSystem>());
}

Result<std::shared_ptr<NavMesh>> NavigationSystem::Bake(const NavMeshGeometry& geometry,
                                                        const NavMeshBuildSettings& settings,
                                                        const std::string& source) {
  const std::uint64_t digest = geometry.Digest();
  for (const CacheEntry& e : cache_) {
    if (e.digest == digest && e.settings == settings) return e.mesh;
  }
  ++bakesRun_;
  Result<std::shared_ptr<NavMesh>> result = NavMesh::Bake(geometry, settings, source);
  if (result) cache_.push_back({digest, settings, *result});
  return result;
}

void NavigationSystem::Add(NavMeshSurface& surface) {
  surfaces_.emplace_back(surface);
}

// Agents on the surface are unbound but stay in agents_, so Simulate tries to bind them again at
// the next step.
void NavigationSystem::Remove(NavMeshSurface& surface) {
  for (auto& ref : agents_) {
    NavMeshAgent* agent = ref.Get();
    if (agent == nullptr || agent->state_->surface.Get() != &surface) continue;
    // Crowd() works from surface and index, so the slot must be freed before the two are cleared.
    if (dtCrowd* crowd = agent->state_->Crowd()) crowd->removeAgent(agent->state_->index);
    agent->state_->surface = nullptr;
    agent->state_->index = -1;
  }
  // The sweep also drops references that no longer lead to a surface.
  std::erase_if(surfaces_, [&](const Ref<NavMeshSurface>& r) { return r.Get() == &surface || !r; });
}

void NavigationSystem::Add(NavMeshAgent& agent) {
  agents_.emplace_back(agent);
  agent.state_->registered = true;
  agent.state_->lastPosition = agent.GetTransform().Position();
  // May find no surface yet; the agent stays listed and Simulate tries again each step.
  Bind(agent);
}

void NavigationSystem::Remove(NavMeshAgent& agent) {
  detail::AgentState& s = *agent.state_;
  if (dtCrowd* crowd = s.Crowd()) crowd->removeAgent(s.index);
  // Wipes the whole state, destination included. The crowd slot is freed first because its index
  // is lost here.
  s = detail::AgentState{};
  std::erase_if(agents_, [&](const Ref<NavMeshAgent>& r) { return r.Get() == &agent || !r; });
}

// Takes the first surface in list order that has a polygon within the search extents, not the
// closest of them all. Does nothing for an agent that is already bound.
void NavigationSystem::Bind(NavMeshAgent& agent) {
  detail::AgentState& s = *agent.state_;
  if (s.index >= 0 && s.surface) return;
  const Vector3 position = agent.GetTransform().Position();
  for (auto& ref : surfaces_) {
    NavMeshSurface* surface = ref.Get();
    if (surface == nullptr || !surface->state_->crowd) continue;
    detail::NavMeshData& data = surface->state_->mesh->Data();
    dtPolyRef poly = 0;
    Vector3 nearest(0.0f);
    data.query->findNearestPoly(detail::Raw(position), detail::kSearchExtents, &data.filter, &poly,
                                &nearest.x);
    // Detour reports "nothing found" as polygon 0.
    if (poly == 0) continue;
    const dtCrowdAgentParams params = Parameters(agent);
    const int index = surface->state_->crowd->addAgent(&nearest.x, &params);
    if (index < 0) {
      Log::Error("NavMeshAgent on '" + agent.GetGameObject().Path() + "': the surface on '" +
                 surface->GetGameObject().Path() + "' already carries " +
                 std::to_string(detail::kMaxAgentsPerSurface) + " agents; this one stays put.");
      return;
    }
    s.surface = Ref<NavMeshSurface>(surface);
    s.index = index;
    agent.GetTransform().SetPosition(nearest);
    // Read back from the transform rather than copied from `nearest`: Simulate compares exactly,
    // and rounding under a parent transform would otherwise pass for a move by hand.
    s.lastPosition = agent.GetTransform().Position();
    return;
  }
}

void NavigationSystem::Simulate(float step) {
  for (std::size_t i = 0; i < agents_.size(); ++i) {
    NavMeshAgent* agent = agents_[i].Get();
    if (agent == nullptr) continue;
    // Runs before the crowds advance, so new and teleported agents take part in this step from
    // their current place.
    if (!agent->state_->Agent()) {
      Bind(*agent);
    } else if (agent->GetTransform().Position() != agent->state_->lastPosition) {
      agent->Warp(agent->GetTransform().Position());
    }
  }
  for (auto& ref : surfaces_) {
    if (NavMeshSurface* s = ref.Get(); s != nullptr && s->state_->crowd)
      s->state_->crowd->update(step, nullptr);
  }
  for (std::size_t i = 0; i < agents_.size(); ++i) {
    NavMeshAgent* agent = agents_[i].Get();
    if (agent == nullptr) continue;
    detail::AgentState& s = *agent->state_;
    const dtCrowdAgent* a = s.Agent();
    if (a == nullptr) continue;
    // Arrival is handled once per walk, cheapest tests first. The target must be valid because
    // until a path is found the corridor may end at the agent itself, which would read as distance
    // 0. With a stopping distance of 2, a goal 1.5 away behind a wall but 5 along the path passes
    // the straight-line test and fails the last one, so the agent walks on.
    if (s.destination && !s.arrived && !agent->IsStopped() &&
        a->targetState == DT_CROWDAGENT_TARGET_VALID &&
        CorridorEndWithin(*a, agent->StoppingDistance()) &&
        agent->RemainingDistance() <= agent->StoppingDistance()) {
      s.arrived = true;
      agent->SetVelocity(Vector3(0.0f));
      // Clears only the crowd's target; s.destination stays, so the distance to it can still be
      // asked for.
      s.Crowd()->resetMoveTarget(s.index);
    }
    Transform& t = agent->GetTransform();
    t.SetPosition(Vector3(a->npos[0], a->npos[1], a->npos[2]));
    // Height is dropped so that a slope does not tilt the agent, and the threshold below skips
    // speeds too small to give a heading.
    const Vector3 flat(a->vel[0], 0.0f, a->vel[2]);
    if (glm::length(flat) > 1e-3f) {
      // At 120 degrees per second and a step of 0.02 the turn is at most 2.4 degrees.
      t.SetRotation(RotateTowards(t.Rotation(), LookRotation(flat), agent->AngularSpeed() * step));
    }
    // Must follow SetPosition, or the next step would take the crowd's own movement for a teleport
    // and warp the agent.
    s.lastPosition = t.Position();
  }
}

}  // namespace engine::nav
