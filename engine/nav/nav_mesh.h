#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/describe.h"
#include "engine/core/result.h"
#include "engine/math/math.h"

namespace engine::nav {

namespace detail {
struct NavMeshData;
}

// The agent a navigation mesh is baked for, and the grid it is baked on.
struct NavMeshBuildSettings {
  float agentRadius = 0.5f;
  float agentHeight = 2.0f;
  float agentMaxClimb = 0.4f;
  float agentMaxSlope = 45.0f;  // degrees
  float cellSize = 0.15f;
  float cellHeight = 0.1f;

  // Content limits: sizes in metres up to this, cells no finer than that.
  static constexpr float MaxAgentSize = 100.0f;
  static constexpr float MinCellSize = 0.01f;

  static void Describe(assets::TypeDescription<NavMeshBuildSettings>& d);

  friend bool operator==(const NavMeshBuildSettings&, const NavMeshBuildSettings&) = default;
};

// World-space triangles to walk on, three indices each. A triangle counts as ground when its
// vertices run clockwise seen from above (the engine's left-handed front face) and its slope is
// within the agent's; everything else only blocks.
struct NavMeshGeometry {
  std::vector<Vector3> vertices;
  std::vector<std::uint32_t> indices;

  // A box of the given half extents, placed by `boxToWorld`.
  void AddBox(const Matrix4& boxToWorld, const Vector3& halfExtents);
  void AddTriangles(const Matrix4& toWorld, const std::vector<Vector3>& vertices,
                    const std::vector<std::uint32_t>& indices);
  // A digest of the triangles, for caching bakes by content.
  std::uint64_t Digest() const;
};

// How far a path goes, as the navigation library reports it.
enum class NavMeshPathStatus {
  Complete,  // it reaches the destination
  Partial,   // it ends at the nearest reachable point: the destination is off the mesh or cut off
  Invalid,   // there is none (no mesh under the start, no path asked for, or not found yet)
};

struct NavMeshPath {
  // The corners, start and end included; empty when there is no path.
  std::vector<Vector3> corners;
  NavMeshPathStatus status = NavMeshPathStatus::Invalid;
  // The path was longer than the search keeps: its corners stop before where it would go.
  bool cut = false;

  bool Reaches() const noexcept { return status == NavMeshPathStatus::Complete && !cut; }
};

// A baked navigation mesh; shared by the surfaces and agents that walk on it.
class NavMesh {
 public:
  // Bakes the geometry; `source` names it in the error ("Level 3/NavMesh").
  static Result<std::shared_ptr<NavMesh>> Bake(const NavMeshGeometry& geometry,
                                               const NavMeshBuildSettings& settings,
                                               const std::string& source);

  explicit NavMesh(std::unique_ptr<detail::NavMeshData> data);
  ~NavMesh();
  NavMesh(const NavMesh&) = delete;
  NavMesh& operator=(const NavMesh&) = delete;

  const NavMeshBuildSettings& Settings() const noexcept;
  int PolygonCount() const noexcept;
  // The nearest point of the mesh within `maxDistance` of `position`.
  std::optional<Vector3> SamplePosition(const Vector3& position, float maxDistance) const;
  // The shortest path. A destination off the mesh, or cut off from the start, gives a partial
  // path to the nearest reachable point; one nowhere near the mesh (or a start that is) none.
  NavMeshPath CalculatePath(const Vector3& from, const Vector3& to) const;

  detail::NavMeshData& Data() noexcept { return *data_; }

 private:
  std::unique_ptr<detail::NavMeshData> data_;
};

}  // namespace engine::nav
