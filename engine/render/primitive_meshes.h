#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/math.h"
#include "engine/render/mesh.h"

namespace engine::render {

// The primitives content is built from, in the sizes content expects: a unit box and a sphere
// of diameter 1 centred on the origin, a capsule and a cylinder of diameter 1 and height 2 along
// +Y, a 10 x 10 plane facing +Y, and a unit quad in the XY plane facing -Z (towards a camera
// that looks at it along +Z).
//
// Boxes have rounded edges of a size in metres, whatever the box's scale: each vertex of the box
// mesh is a corner of the unit box (its position) and the direction of the rounding there (its
// normal), and the drawing places it at `RoundedBoxPoint` once the corner is in the world.
enum class Primitive { Box, Sphere, Capsule, Cylinder, Plane, Quad };
inline constexpr int kPrimitiveCount = 6;
// Each primitive is built in four levels of detail: the coarsest for the sun's shadow map, then
// from a few dozen pixels across to a hand filling a tall phone's screen with no facet showing.
inline constexpr int kDetailLevels = 4;
inline constexpr int kMeshCount = kPrimitiveCount * kDetailLevels;

// The primitive of that name ("Box", "Sphere"...), if it is one.
std::optional<Primitive> PrimitiveNamed(std::string_view name);
Mesh BuildPrimitive(Primitive primitive, int detail = kDetailLevels - 1);
// The radius of a sphere about the origin that holds the primitive (for culling).
float BoundingRadius(Primitive primitive);

// Meshes are numbered by primitive, then level of detail.
constexpr int MeshIndex(Primitive primitive, int detail) {
  return static_cast<int>(primitive) * kDetailLevels + detail;
}
constexpr Primitive MeshPrimitive(int mesh) {
  return static_cast<Primitive>(mesh / kDetailLevels);
}
// The level of detail for a primitive whose bounding sphere is `pixels` in radius on screen (1 or
// more: level 0 is for shadows).
int DetailFor(float pixels);

// Where a box mesh's vertex lies on a box rounded by `radius` (in the box's own units).
Vector3 RoundedBoxPoint(const MeshVertex& vertex, float radius);

}  // namespace engine::render
