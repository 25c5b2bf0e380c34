/*
 * Holds the records that tie surfaces and agents to a Detour crowd. An agent's record owns no
 * crowd: it refers to a surface and keeps its slot index there.
 */
#pragma once

#include <DetourCrowd.h>

#include <memory>
#include <optional>

#include "engine/core/ref.h"
#include "engine/math/math.h"
#include "engine/nav/nav_mesh.h"

namespace engine::nav {
class NavMeshSurface;
}

namespace engine::nav::detail {

struct CrowdFree {
  void operator()(dtCrowd* crowd) const noexcept { dtFreeCrowd(crowd); }
};

inline constexpr int kMaxAgentsPerSurface = 256;
inline constexpr float kMaxAgentRadius = 2.0f;

struct SurfaceState {
  std::shared_ptr<NavMesh> mesh;
  std::unique_ptr<dtCrowd, CrowdFree> crowd;
  bool built = false;
};

struct AgentState {
  Ref<NavMeshSurface> surface;
  // Negative means no slot, which is also what addAgent returns when the crowd is full.
  int index = -1;  // in the surface's crowd
  std::optional<Vector3> destination;
  Vector3 lastPosition{0.0f};
  bool arrived = false;
  bool registered = false;

  dtCrowd* Crowd() const;
  const dtCrowdAgent* Agent() const;
};

}  // namespace engine::nav::detail
