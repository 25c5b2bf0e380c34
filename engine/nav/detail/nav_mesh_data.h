#pragma once

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <cmath>
#include <memory>

#include "engine/math/math.h"
#include "engine/nav/nav_mesh.h"

namespace engine::nav::detail {

struct NavMeshFree {
  void operator()(dtNavMesh* mesh) const noexcept { dtFreeNavMesh(mesh); }
};
struct NavMeshQueryFree {
  void operator()(dtNavMeshQuery* query) const noexcept { dtFreeNavMeshQuery(query); }
};

struct NavMeshData {
  NavMeshBuildSettings settings;
  std::unique_ptr<dtNavMesh, NavMeshFree> mesh;
  std::unique_ptr<dtNavMeshQuery, NavMeshQueryFree> query;
  dtQueryFilter filter;
  int polygons = 0;
};

inline const float* Raw(const Vector3& v) {
  return &v.x;
}

// How far off the mesh a position may be and still be found on it.
inline constexpr float kSearchExtents[3] = {2.0f, 4.0f, 2.0f};

// Whether `wanted` lies off the mesh where `onMesh` is its nearest point: further aside than a
// couple of cells, or further above or below than the agent is tall.
inline bool Off(const Vector3& onMesh, const Vector3& wanted, const NavMeshBuildSettings& s) {
  const Vector2 aside(onMesh.x - wanted.x, onMesh.z - wanted.z);
  return glm::length(aside) > s.cellSize * 2.0f ||
         std::abs(onMesh.y - wanted.y) > s.agentHeight + s.agentMaxClimb;
}

}  // namespace engine::nav::detail
