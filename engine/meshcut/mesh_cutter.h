#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/result.h"
#include "engine/math/math.h"
#include "engine/meshcut/detail/cut_scratch.h"
#include "engine/render/mesh.h"

namespace engine::meshcut {

// How far a vertex may lie from a cut plane and still count as on it, in the mesh's units. A
// vertex that close belongs to both pieces as it is (it is not moved), so a plane through a
// vertex or along an edge makes no sliver and no second copy of it.
inline constexpr float kOnPlaneTolerance = 1e-4f;

// The plane of points p with Dot(normal, p) == offset; `normal` has unit length. The side the
// normal points to (Dot(normal, p) > offset) is the front; the other is the back.
struct CutPlane {
  Vector3 normal{1.0f, 0.0f, 0.0f};
  float offset = 0.0f;

  // The plane through `point` facing `normal` (any length but zero).
  static CutPlane Through(const Vector3& point, const Vector3& normal);
  // How far in front of the plane `point` lies (negative behind).
  float Distance(const Vector3& point) const noexcept;
};

// One side of a cut: the triangles on that side, then the cap that closes the cut, from index
// `capStart` on.
struct CutPiece {
  render::Mesh mesh;
  std::size_t capStart = 0;
};

// The two pieces of a cut mesh, with the working memory of the cut, kept so that cutting again
// into the same pieces allocates nothing once they have grown to the sizes the meshes need.
//
// What a cut makes:
// - A triangle wholly on one side (vertices on the plane count for both) stays on that side,
//   with its vertices. A triangle the plane crosses is split at the crossings; position, normal
//   (normalised again) and texture coordinate are interpolated there, and the crossing of an
//   edge is one vertex shared by the triangles of that piece.
// - A face lying in the plane goes to the piece it does not face: the back if it faces the
//   front, the front if it faces the back. It is that piece's surface on the plane.
// - Where a piece is open on the plane, a cap closes it: each closed outline of the cross-section
//   is triangulated and faces away from its piece (the front's cap faces -normal, the back's
//   +normal), wound as every triangle is, so that each edge of the cut is used once by the
//   piece's side and once, the other way, by its cap. Outline points closer than the tolerance
//   are one point. A cap's vertices are its own (hard edge) and take the texture coordinates of
//   their place on the plane. An outline winding the other way (the rim of a hole through the
//   section, as in a ring) is left open; an outline that does not close (an open surface) gets
//   no cap.
// - A plane that misses the mesh (or only touches it) leaves the front empty and the back equal
//   to the input when nothing lies in front, else the back empty and the front equal to the
//   input.
// - Degenerate triangles (repeated indices, or no area) are dropped from the pieces.
// The same input gives the same pieces, bit for bit, on every run and in every backend.
struct CutPieces {
  CutPiece front;
  CutPiece back;
  detail::CutScratch scratch;

  // Whether the plane crossed the mesh: both pieces hold triangles.
  bool Split() const noexcept { return !front.mesh.Empty() && !back.mesh.Empty(); }
};

// Cuts `mesh` into `out` (its pieces replaced). Indices outside the vertices, an index count
// that is not a multiple of three or a plane without a direction are refused with an error
// naming `meshName`; the pieces are then left empty.
Result<void> CutMesh(const render::Mesh& mesh, const CutPlane& plane, CutPieces& out,
                     std::string_view meshName = "mesh");
// The same, into new pieces.
Result<CutPieces> CutMesh(const render::Mesh& mesh, const CutPlane& plane,
                          std::string_view meshName = "mesh");

}  // namespace engine::meshcut
