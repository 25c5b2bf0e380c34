#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/math.h"
#include "engine/meshcut/detail/cut_scratch.h"

namespace engine::meshcut {
struct CutPiece;
}

namespace engine::meshcut::detail {

// Welds the cross-section's points closer than the on-plane tolerance, each to the first of its
// group along x: `weld[i]` is the point that stands for point i.
void WeldPoints(CutScratch& s);

// Closes `piece` where it is open on the plane: every edge of its triangles between two outline
// points (`pointOf` gives each piece vertex's, kNone off the plane) that no other of its
// triangles uses the other way is a rim edge; the rims are followed into outlines and each
// outline that winds about `capNormal` is triangulated by clipping ears, facing `capNormal`.
void Cap(CutPiece& piece, const std::vector<std::uint32_t>& pointOf, const Vector3& capNormal,
         CutScratch& s);

}  // namespace engine::meshcut::detail
