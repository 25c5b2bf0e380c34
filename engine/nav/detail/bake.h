#pragma once

#include <memory>
#include <string>

#include "engine/nav/detail/nav_mesh_data.h"

namespace engine::nav::detail {

// Runs the whole bake; null with `error` set when it cannot.
std::unique_ptr<NavMeshData> Bake(const NavMeshGeometry& geometry,
                                  const NavMeshBuildSettings& settings, std::string& error);

}  // namespace engine::nav::detail
