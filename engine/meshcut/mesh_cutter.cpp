#include "engine/meshcut/mesh_cutter.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <bit>
#include <cmath>
#include <string>

#include "engine/meshcut/detail/cap.h"

namespace engine::meshcut {

using detail::kNone;
using render::Mesh;
using render::MeshVertex;

namespace {

// Twice the area below which a triangle is taken for a line or a point.
constexpr float kDegenerateArea = 1e-9f;

struct Pieces {
  const Mesh& input;
  Vector3 normal;
  CutPieces& out;
  detail::CutScratch& s;

  // The piece's copy of input vertex `i`.
  std::uint32_t Keep(bool front, std::uint32_t i) {
    std::uint32_t& at = (front ? s.frontOf : s.backOf)[i];
    if (at != kNone) return at;
    Mesh& mesh = (front ? out.front : out.back).mesh;
    at = static_cast<std::uint32_t>(mesh.vertices.size());
    mesh.vertices.push_back(input.vertices[i]);
    (front ? s.frontPoint : s.backPoint).push_back(s.distance[i] == 0.0f ? PointOf(i) : kNone);
    return at;
  }

  std::uint32_t PointOf(std::uint32_t i) {
    if (s.pointOf[i] == kNone) {
      s.pointOf[i] = static_cast<std::uint32_t>(s.points.size());
      s.points.push_back(input.vertices[i].position);
    }
    return s.pointOf[i];
  }

  // The crossing of the plane with the edge between `i` and `j`, one vertex in each piece.
  const detail::CrossingSlot& Crossing(std::uint32_t i, std::uint32_t j) {
    const std::uint32_t a = std::min(i, j);
    const std::uint32_t b = std::max(i, j);
    const std::uint64_t edge = static_cast<std::uint64_t>(a) << 32 | b;
    const std::size_t mask = s.crossings.size() - 1;
    std::size_t slot = static_cast<std::size_t>((edge * 0x9E3779B97F4A7C15ull) >> 32) & mask;
    while (s.crossings[slot].front != kNone) {
      if (s.crossings[slot].edge == edge) return s.crossings[slot];
      slot = (slot + 1) & mask;
    }
    // From the lower index, so that the crossing is the same whichever triangle meets it first.
    const MeshVertex& va = input.vertices[a];
    const MeshVertex& vb = input.vertices[b];
    const float t = s.distance[a] / (s.distance[a] - s.distance[b]);
    MeshVertex v;
    v.position = va.position + (vb.position - va.position) * t;
    v.normal = va.normal + (vb.normal - va.normal) * t;
    const float length = glm::length(v.normal);
    if (length > 0.0f) v.normal /= length;
    v.uv = va.uv + (vb.uv - va.uv) * t;
    const auto point = static_cast<std::uint32_t>(s.points.size());
    s.points.push_back(v.position);
    detail::CrossingSlot& made = s.crossings[slot];
    made.edge = edge;
    made.front = static_cast<std::uint32_t>(out.front.mesh.vertices.size());
    made.back = static_cast<std::uint32_t>(out.back.mesh.vertices.size());
    out.front.mesh.vertices.push_back(v);
    out.back.mesh.vertices.push_back(v);
    s.frontPoint.push_back(point);
    s.backPoint.push_back(point);
    return made;
  }

  static void Emit(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    mesh.indices.push_back(a);
    mesh.indices.push_back(b);
    mesh.indices.push_back(c);
  }

  static int Side(float distance) { return distance > 0.0f ? 1 : (distance < 0.0f ? -1 : 0); }

  void Triangle(const std::uint32_t (&t)[3]) {
    const Vector3& p0 = input.vertices[t[0]].position;
    const Vector3 faceNormal =
        glm::cross(input.vertices[t[1]].position - p0, input.vertices[t[2]].position - p0);
    if (t[0] == t[1] || t[1] == t[2] || t[0] == t[2] ||
        !(glm::length(faceNormal) > kDegenerateArea))
      return;
    const int side[3] = {Side(s.distance[t[0]]), Side(s.distance[t[1]]), Side(s.distance[t[2]])};
    const bool anyFront = side[0] > 0 || side[1] > 0 || side[2] > 0;
    const bool anyBack = side[0] < 0 || side[1] < 0 || side[2] < 0;
    if (!(anyFront && anyBack)) {
      // Lying in the plane, a face belongs to the piece it does not face.
      const bool front = anyFront || (!anyBack && glm::dot(faceNormal, normal) < 0.0f);
      Emit((front ? out.front : out.back).mesh, Keep(front, t[0]), Keep(front, t[1]),
           Keep(front, t[2]));
      return;
    }
    // Walk the corners in winding order, each piece keeping its corners and the crossings.
    std::uint32_t front[4];
    std::uint32_t back[4];
    int nf = 0;
    int nb = 0;
    for (int k = 0; k < 3; ++k) {
      const int next = (k + 1) % 3;
      if (side[k] >= 0) front[nf++] = Keep(true, t[k]);
      if (side[k] <= 0) back[nb++] = Keep(false, t[k]);
      if (side[k] * side[next] < 0) {
        const detail::CrossingSlot& x = Crossing(t[k], t[next]);
        front[nf++] = x.front;
        back[nb++] = x.back;
      }
    }
    for (int k = 1; k + 1 < nf; ++k)
      Emit(out.front.mesh, front[0], front[k], front[k + 1]);
    for (int k = 1; k + 1 < nb; ++k)
      Emit(out.back.mesh, back[0], back[k], back[k + 1]);
  }
};

std::string Refusal(std::string_view meshName, const std::string& why) {
  return "Cutting the mesh \"" + std::string(meshName) + "\": " + why + "; nothing is cut.";
}

Result<void> Check(const Mesh& mesh, const CutPlane& plane, std::string_view meshName) {
  const float length = glm::length(plane.normal);
  if (!(length > 1e-6f) || !std::isfinite(length) || !std::isfinite(plane.offset))
    return Failure{Refusal(meshName, "the cut plane has no direction")};
  if (mesh.indices.size() % 3 != 0)
    return Failure{Refusal(
        meshName, std::to_string(mesh.indices.size()) + " indices are not whole triangles")};
  for (std::size_t i = 0; i < mesh.indices.size(); ++i) {
    if (mesh.indices[i] >= mesh.vertices.size())
      return Failure{Refusal(meshName, "index " + std::to_string(i) + " is " +
                                           std::to_string(mesh.indices[i]) + ", past its " +
                                           std::to_string(mesh.vertices.size()) + " vertices")};
  }
  return {};
}

void Reset(std::vector<std::uint32_t>& v, std::size_t n) {
  v.assign(n, kNone);
}

}  // namespace

CutPlane CutPlane::Through(const Vector3& point, const Vector3& normal) {
  const float length = glm::length(normal);
  const Vector3 unit = length > 0.0f ? normal / length : normal;
  return {unit, glm::dot(unit, point)};
}

float CutPlane::Distance(const Vector3& point) const noexcept {
  return glm::dot(normal, point) - offset;
}

Result<void> CutMesh(const Mesh& mesh, const CutPlane& plane, CutPieces& out,
                     std::string_view meshName) {
  out.front.mesh.Clear();
  out.back.mesh.Clear();
  out.front.capStart = 0;
  out.back.capStart = 0;
  if (Result<void> checked = Check(mesh, plane, meshName); !checked) return checked;
  const float length = glm::length(plane.normal);
  const CutPlane unit{plane.normal / length, plane.offset / length};

  detail::CutScratch& s = out.scratch;
  const std::size_t n = mesh.vertices.size();
  s.distance.resize(n);
  bool anyFront = false;
  bool anyBack = false;
  for (std::size_t i = 0; i < n; ++i) {
    float d = unit.Distance(mesh.vertices[i].position);
    if (std::abs(d) <= kOnPlaneTolerance) d = 0.0f;
    s.distance[i] = d;
    anyFront = anyFront || d > 0.0f;
    anyBack = anyBack || d < 0.0f;
  }
  if (!anyFront || !anyBack) {
    CutPiece& whole = anyFront ? out.front : out.back;
    whole.mesh.vertices = mesh.vertices;
    whole.mesh.indices = mesh.indices;
    whole.capStart = mesh.indices.size();
    return {};
  }

  // The crossings' table holds a few times as many slots as edges the plane can cross.
  std::size_t crossed = 0;
  for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    const float a = s.distance[mesh.indices[t]];
    const float b = s.distance[mesh.indices[t + 1]];
    const float c = s.distance[mesh.indices[t + 2]];
    if (std::max({a, b, c}) > 0.0f && std::min({a, b, c}) < 0.0f) crossed += 2;
  }
  s.crossings.assign(std::bit_ceil(std::max<std::size_t>(16, crossed * 2)), {});
  Reset(s.frontOf, n);
  Reset(s.backOf, n);
  Reset(s.pointOf, n);
  s.points.clear();
  s.frontPoint.clear();
  s.backPoint.clear();

  Pieces pieces{mesh, unit.normal, out, s};
  for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    const std::uint32_t corners[3] = {mesh.indices[t], mesh.indices[t + 1], mesh.indices[t + 2]};
    pieces.Triangle(corners);
  }
  detail::WeldPoints(s);
  detail::Cap(out.front, s.frontPoint, -unit.normal, s);
  detail::Cap(out.back, s.backPoint, unit.normal, s);
  return {};
}

Result<CutPieces> CutMesh(const Mesh& mesh, const CutPlane& plane, std::string_view meshName) {
  CutPieces pieces;
  if (Result<void> cut = CutMesh(mesh, plane, pieces, meshName); !cut) return Failure{cut.Error()};
  return pieces;
}

}  // namespace engine::meshcut
