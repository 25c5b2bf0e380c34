#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/math.h"

namespace engine::render::gl {

struct MeshVertex {
  Vector3 position{0.0f};
  Vector3 normal{0.0f};
  Vector2 uv{0.0f};
};

// Triangles as index triples. Every triangle winds so that the cross product of its first two
// edges points out of the surface (the side its normals face).
struct MeshData {
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;
};

// The primitives content is built from, in the sizes content expects: a unit box and a sphere
// of diameter 1 centred on the origin, a capsule and a cylinder of diameter 1 and height 2 along
// +Y, a 10 x 10 plane facing +Y, and a unit quad in the XY plane facing -Z (towards a camera
// that looks at it along +Z).
enum class Primitive { Box, Sphere, Capsule, Cylinder, Plane, Quad };
inline constexpr int kPrimitiveCount = 6;

// The primitive of that name ("Box", "Sphere"...), if it is one.
std::optional<Primitive> PrimitiveNamed(std::string_view name);
MeshData BuildPrimitive(Primitive primitive);
// The radius of a sphere about the origin that holds the primitive (for culling).
float BoundingRadius(Primitive primitive);

}  // namespace engine::render::gl
