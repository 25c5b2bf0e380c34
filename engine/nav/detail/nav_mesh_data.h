#pragma once

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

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

}  // namespace engine::nav::detail
