#include "engine/render/primitive_meshes.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace engine::render {

namespace {

constexpr std::array<std::string_view, kPrimitiveCount> kNames = {"Box",      "Sphere", "Capsule",
                                                                  "Cylinder", "Plane",  "Quad"};

void AddQuad(Mesh& mesh, Vector3 centre, Vector3 right, Vector3 up) {
  const Vector3 normal = glm::normalize(glm::cross(right, up));
  const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
  const Vector3 r = right * 0.5f;
  const Vector3 u = up * 0.5f;
  mesh.vertices.push_back({centre - r - u, normal, {0, 0}});
  mesh.vertices.push_back({centre + r - u, normal, {1, 0}});
  mesh.vertices.push_back({centre + r + u, normal, {1, 1}});
  mesh.vertices.push_back({centre - r + u, normal, {0, 1}});
  for (const std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u})
    mesh.indices.push_back(base + i);
}

// Quads between the vertices from `base` on, laid out in `rows` rows of `columns`; each winds
// outwards when a row's vertices run along the surface's "right" and the rows along its "up".
void AddGrid(Mesh& mesh, std::uint32_t base, std::uint32_t columns, std::uint32_t rows) {
  for (std::uint32_t r = 0; r + 1 < rows; ++r) {
    for (std::uint32_t s = 0; s + 1 < columns; ++s) {
      const std::uint32_t a = base + r * columns + s;
      const std::uint32_t b = a + 1;
      const std::uint32_t c = a + columns;
      const std::uint32_t d = c + 1;
      for (const std::uint32_t i : {a, b, d, a, d, c})
        mesh.indices.push_back(i);
    }
  }
}

// Rings of a surface of revolution about +Y, bottom to top: each ring gives a height, a radius
// and the normal's (radial, vertical) direction. Consecutive rings are joined by quads.
struct Ring {
  float y;
  float radius;
  Vector2 normal;  // (outwards, up)
  float v;
};

void AddRevolution(Mesh& mesh, const std::vector<Ring>& rings, int segments) {
  const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
  const auto columns = static_cast<std::uint32_t>(segments + 1);
  for (const Ring& ring : rings) {
    for (int s = 0; s <= segments; ++s) {
      const float u = static_cast<float>(s) / static_cast<float>(segments);
      const float a = u * glm::two_pi<float>();
      const Vector3 out(std::cos(a), 0.0f, -std::sin(a));
      mesh.vertices.push_back({out * ring.radius + Vector3(0, ring.y, 0),
                               glm::normalize(out * ring.normal.x + Vector3(0, ring.normal.y, 0)),
                               {u, ring.v}});
    }
  }
  AddGrid(mesh, base, columns, static_cast<std::uint32_t>(rings.size()));
}

// Rings of a half sphere of `radius` centred at `y`, from its equator to its pole (`up`) or from
// the pole to the equator.
void AddCapRings(std::vector<Ring>& rings, float y, float radius, bool up, int steps, float v0,
                 float v1) {
  for (int i = 0; i <= steps; ++i) {
    const float t = static_cast<float>(up ? i : steps - i) / static_cast<float>(steps);
    const float a = t * glm::half_pi<float>();
    const float sign = up ? 1.0f : -1.0f;
    rings.push_back({y + sign * std::sin(a) * radius,
                     std::cos(a) * radius,
                     {std::cos(a), sign * std::sin(a)},
                     up ? v0 + (v1 - v0) * t : v1 - (v1 - v0) * t});
  }
}

// A face of the rounded box: a grid over the face's part of the rounding, split in the middle of
// each direction, so that its middle quad is the flat face and its rim bends 45 degrees towards
// each neighbouring face (which bends the other 45). `steps` quads span each 45 degrees; the
// normals are those of a cube-sphere, so neighbouring faces meet without a seam.
void AddRoundedFace(Mesh& mesh, Vector3 right, Vector3 up, int steps) {
  const Vector3 normal = glm::cross(right, up);
  const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
  const int side = 2 * steps + 2;
  auto param = [steps](int i) {
    // Back at the middle for both halves; tan spaces the normals evenly by angle.
    const int k = i <= steps ? i - steps : i - steps - 1;
    const float angle =
        static_cast<float>(k) / static_cast<float>(steps) * glm::quarter_pi<float>();
    return std::pair{i <= steps ? -0.5f : 0.5f, std::tan(angle)};
  };
  for (int j = 0; j < side; ++j) {
    const auto [cornerV, v] = param(j);
    for (int i = 0; i < side; ++i) {
      const auto [cornerU, u] = param(i);
      mesh.vertices.push_back({normal * 0.5f + right * cornerU + up * cornerV,
                               glm::normalize(normal + right * u + up * v),
                               {cornerU + 0.5f, cornerV + 0.5f}});
    }
  }
  AddGrid(mesh, base, static_cast<std::uint32_t>(side), static_cast<std::uint32_t>(side));
}

void AddRoundedBox(Mesh& mesh, int steps) {
  AddRoundedFace(mesh, {0, 0, -1}, {0, 1, 0}, steps);
  AddRoundedFace(mesh, {0, 0, 1}, {0, 1, 0}, steps);
  AddRoundedFace(mesh, {1, 0, 0}, {0, 0, -1}, steps);
  AddRoundedFace(mesh, {1, 0, 0}, {0, 0, 1}, steps);
  AddRoundedFace(mesh, {1, 0, 0}, {0, 1, 0}, steps);
  AddRoundedFace(mesh, {-1, 0, 0}, {0, 1, 0}, steps);
}

void AddDisc(Mesh& mesh, float y, float radius, bool up, int segments) {
  const auto centre = static_cast<std::uint32_t>(mesh.vertices.size());
  const Vector3 normal(0, up ? 1.0f : -1.0f, 0);
  mesh.vertices.push_back({{0, y, 0}, normal, {0.5f, 0.5f}});
  for (int s = 0; s <= segments; ++s) {
    const float a = static_cast<float>(s) / static_cast<float>(segments) * glm::two_pi<float>();
    const Vector3 out(std::cos(a), 0.0f, -std::sin(a));
    mesh.vertices.push_back(
        {out * radius + Vector3(0, y, 0), normal, {0.5f + out.x * 0.5f, 0.5f - out.z * 0.5f}});
  }
  for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
    const std::uint32_t a = centre + 1 + s;
    if (up) {
      for (const std::uint32_t i : {centre, a, a + 1})
        mesh.indices.push_back(i);
    } else {
      for (const std::uint32_t i : {centre, a + 1, a})
        mesh.indices.push_back(i);
    }
  }
}

}  // namespace

std::optional<Primitive> PrimitiveNamed(std::string_view name) {
  for (int i = 0; i < kPrimitiveCount; ++i) {
    if (kNames[static_cast<std::size_t>(i)] == name) return static_cast<Primitive>(i);
  }
  return std::nullopt;
}

int DetailFor(float pixels) {
  return pixels < 28.0f ? 1 : pixels < 120.0f ? 2 : 3;
}

Vector3 RoundedBoxPoint(const MeshVertex& vertex, float radius) {
  return vertex.position + radius * (vertex.normal - 2.0f * vertex.position);
}

Mesh BuildPrimitive(Primitive primitive, int detail) {
  Mesh mesh;
  // Segments around a round primitive: each level drawn keeps the outline of the copies it is
  // chosen for within three quarters of a pixel of the true circle, up to a sphere 1200 pixels
  // across; software rasterisers pay for every triangle, so far and small copies use the coarser
  // levels, and shadows the coarsest.
  detail = std::clamp(detail, 0, kDetailLevels - 1);
  const int segments = 8 << detail;
  switch (primitive) {
    case Primitive::Box:
      AddRoundedBox(mesh, std::array{1, 1, 3, 6}[static_cast<std::size_t>(detail)]);
      break;
    case Primitive::Sphere: {
      std::vector<Ring> rings;
      AddCapRings(rings, 0.0f, 0.5f, false, segments / 4, 0.0f, 0.5f);
      rings.pop_back();  // the equator once
      AddCapRings(rings, 0.0f, 0.5f, true, segments / 4, 0.5f, 1.0f);
      AddRevolution(mesh, rings, segments);
      break;
    }
    case Primitive::Capsule: {
      std::vector<Ring> rings;
      AddCapRings(rings, -0.5f, 0.5f, false, segments / 4, 0.0f, 0.25f);
      AddCapRings(rings, 0.5f, 0.5f, true, segments / 4, 0.75f, 1.0f);
      AddRevolution(mesh, rings, segments);
      break;
    }
    case Primitive::Cylinder:
      AddRevolution(mesh, {{-1.0f, 0.5f, {1, 0}, 0.0f}, {1.0f, 0.5f, {1, 0}, 1.0f}}, segments);
      AddDisc(mesh, 1.0f, 0.5f, true, segments);
      AddDisc(mesh, -1.0f, 0.5f, false, segments);
      break;
    case Primitive::Plane:
      AddQuad(mesh, {0, 0, 0}, {10, 0, 0}, {0, 0, 10});
      for (auto& v : mesh.vertices)
        v.normal = {0, 1, 0};
      // Facing +Y: flip the winding the quad got from right x up (which faces -Y).
      for (std::size_t i = 0; i < mesh.indices.size(); i += 3)
        std::swap(mesh.indices[i + 1], mesh.indices[i + 2]);
      break;
    case Primitive::Quad:
      AddQuad(mesh, {0, 0, 0}, {-1, 0, 0}, {0, 1, 0});
      for (auto& v : mesh.vertices)
        v.uv.x = 1.0f - v.uv.x;  // read left to right from the side it faces
      break;
  }
  return mesh;
}

float BoundingRadius(Primitive primitive) {
  switch (primitive) {
    case Primitive::Box:
      return 0.8661f;
    case Primitive::Sphere:
      return 0.5f;
    case Primitive::Capsule:
      return 1.0f;
    case Primitive::Cylinder:
      return 1.1181f;
    case Primitive::Plane:
      return 7.0711f;
    case Primitive::Quad:
      return 0.7072f;
  }
  return 1.0f;
}

}  // namespace engine::render
