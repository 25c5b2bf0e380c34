#pragma once

#include <memory>

#include "engine/core/result.h"
#include "engine/nav/detail/nav_mesh_data.h"

namespace engine::nav::detail {

// Runs the whole bake: the level's triangles rasterized, the walkable space divided into regions,
// made into polygons, and loaded as a mesh to search paths on. The error says which step failed.
Result<std::unique_ptr<NavMeshData>> Bake(const NavMeshGeometry& geometry,
                                          const NavMeshBuildSettings& settings);

}  // namespace engine::nav::detail
