#include "engine/nav/nav_mesh.h"

#include <DetourCommon.h>

#include <array>
#include <cstring>

#include "engine/nav/detail/bake.h"
#include "engine/nav/detail/nav_mesh_data.h"

namespace engine::nav {

namespace {

Vector3 Apply(const Matrix4& m, const Vector3& p) {
  return Vector3(m * Vector4(p, 1.0f));
}

}  // namespace

void NavMeshBuildSettings::Describe(assets::TypeDescription<NavMeshBuildSettings>& d) {
  // The bake's grid is sized by these: out of range they would ask for absurd amounts of memory.
  const auto size = assets::InRange(0.0f, MaxAgentSize);
  const auto cell = assets::InRange(MinCellSize, MaxAgentSize);
  d.Field("agentRadius", &NavMeshBuildSettings::agentRadius, size)
      .Field("agentHeight", &NavMeshBuildSettings::agentHeight, size)
      .Field("agentMaxClimb", &NavMeshBuildSettings::agentMaxClimb, size)
      .Field("agentMaxSlope", &NavMeshBuildSettings::agentMaxSlope, assets::InRange(0.0f, 90.0f))
      .Field("cellSize", &NavMeshBuildSettings::cellSize, cell)
      .Field("cellHeight", &NavMeshBuildSettings::cellHeight, cell);
}

// Each face gets its own four corners, so a box adds 24 vertices and 36 indices.
void NavMeshGeometry::AddBox(const Matrix4& boxToWorld, const Vector3& h) {
  const Vector3 axes[3] = {Vector3(h.x, 0, 0), Vector3(0, h.y, 0), Vector3(0, 0, h.z)};
  for (int i = 0; i < 3; ++i) {
    for (float sign : {1.0f, -1.0f}) {
      // u × v points out of the face, so its triangles face outwards.
      const Vector3 n = axes[i] * sign;
      Vector3 u = axes[(i + 1) % 3];
      Vector3 v = axes[(i + 2) % 3];
      if (sign < 0.0f) std::swap(u, v);
      const auto base = static_cast<std::uint32_t>(vertices.size());
      for (const Vector3& corner : {n - u - v, n + u - v, n + u + v, n - u + v})
        vertices.push_back(Apply(boxToWorld, corner));
      // Both triangles run the same way round: (c1 - c0) × (c2 - c0) is 4 (u × v), which points
      // along n. The bake tells ground from obstacles by this winding, so the order of these
      // indices matters.
      for (std::uint32_t k : {0u, 2u, 3u, 0u, 1u, 2u})
        indices.push_back(base + k);
    }
  }
}

void NavMeshGeometry::AddTriangles(const Matrix4& toWorld, const std::vector<Vector3>& points,
                                   const std::vector<std::uint32_t>& triangles) {
  // Taken before the new points go in. With 24 vertices already stored, an incoming index of 2
  // becomes 26.
  const auto base = static_cast<std::uint32_t>(vertices.size());
  for (const Vector3& p : points)
    vertices.push_back(Apply(toWorld, p));
  for (std::uint32_t index : triangles)
    indices.push_back(base + index);
}

// Hashes the raw bytes in order, so the same triangles listed differently give another digest.
// Build settings are not included; a cache has to compare them separately.
std::uint64_t NavMeshGeometry::Digest() const {
  std::uint64_t hash = 1469598103934665603ull;
  auto mix = [&hash](const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
      hash ^= bytes[i];
      hash *= 1099511628211ull;
    }
  };
  mix(vertices.data(), vertices.size() * sizeof(Vector3));
  mix(indices.data(), indices.size() * sizeof(std::uint32_t));
  return hash;
}

Result<std::shared_ptr<NavMesh>> NavMesh::Bake(const NavMeshGeometry& geometry,
                                               const NavMeshBuildSettings& settings,
                                               const std::string& source) {
  auto data = detail::Bake(geometry, settings);
  if (!data) return Failure{"'" + source + "': " + data.Error()};
  return std::make_shared<NavMesh>(std::move(*data));
}

NavMesh::NavMesh(std::unique_ptr<detail::NavMeshData> data) : data_(std::move(data)) {}

// Defined here because the header only declares NavMeshData, and unique_ptr needs the full type to
// delete it.
NavMesh::~NavMesh() = default;

const NavMeshBuildSettings& NavMesh::Settings() const noexcept {
  return data_->settings;
}

int NavMesh::PolygonCount() const noexcept {
  return data_->polygons;
}

std::optional<Vector3> NavMesh::SamplePosition(const Vector3& position, float maxDistance) const {
  const float extents[3] = {maxDistance, maxDistance, maxDistance};
  dtPolyRef ref = 0;
  Vector3 nearest(0.0f);
  if (dtStatusFailed(data_->query->findNearestPoly(detail::Raw(position), extents, &data_->filter,
                                                   &ref, &nearest.x)) ||
      ref == 0)
    return std::nullopt;
  // The search covers a box, whose corners lie farther out than `maxDistance`: with 1, up to about
  // 1.73. This check cuts it down to a sphere.
  if (glm::distance(nearest, position) > maxDistance) return std::nullopt;
  return nearest;
}

NavMeshPath NavMesh::CalculatePath(const Vector3& from, const Vector3& to) const {
  dtNavMeshQuery& q = *data_->query;
  dtPolyRef start = 0;
  dtPolyRef end = 0;
  Vector3 startPoint(0.0f);
  Vector3 endPoint(0.0f);
  q.findNearestPoly(detail::Raw(from), detail::kSearchExtents, &data_->filter, &start,
                    &startPoint.x);
  q.findNearestPoly(detail::Raw(to), detail::kSearchExtents, &data_->filter, &end, &endPoint.x);
  NavMeshPath path;
  if (start == 0 || end == 0) return path;
  std::array<dtPolyRef, 256> polys{};
  int polyCount = 0;
  const dtStatus found = q.findPath(start, end, &startPoint.x, &endPoint.x, &data_->filter,
                                    polys.data(), &polyCount, static_cast<int>(polys.size()));
  if (dtStatusFailed(found) || polyCount == 0) return path;
  const dtPolyRef last = polys[static_cast<std::size_t>(polyCount - 1)];
  bool partial = dtStatusDetail(found, DT_PARTIAL_RESULT) || last != end ||
                 detail::Off(endPoint, to, data_->settings);
  path.cut = dtStatusDetail(found, DT_BUFFER_TOO_SMALL);
  // A partial path ends at the nearest reachable point.
  if (last != end) q.closestPointOnPoly(last, &endPoint.x, &endPoint.x, nullptr);
  std::array<Vector3, 256> corners{};
  int cornerCount = 0;
  const dtStatus straight =
      q.findStraightPath(&startPoint.x, &endPoint.x, polys.data(), polyCount, &corners[0].x,
                         nullptr, nullptr, &cornerCount, static_cast<int>(corners.size()));
  path.cut = path.cut || dtStatusDetail(straight, DT_BUFFER_TOO_SMALL);
  path.corners.assign(corners.begin(), corners.begin() + cornerCount);
  path.status = partial ? NavMeshPathStatus::Partial : NavMeshPathStatus::Complete;
  return path;
}

}  // namespace engine::nav
