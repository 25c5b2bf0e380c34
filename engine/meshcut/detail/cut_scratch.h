#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/math.h"

namespace engine::meshcut::detail {

inline constexpr std::uint32_t kNone = 0xFFFFFFFFu;

// The crossing of one edge of the input, made once and shared by the triangles on both sides.
struct CrossingSlot {
  std::uint64_t edge = 0;  // lower vertex index << 32 | higher; 0 with front == kNone is free
  std::uint32_t front = kNone;
  std::uint32_t back = kNone;
};

// An edge between two outline points, by its lower point first; `way` is +1 for an edge that
// runs from `low` to `high`, -1 for one the other way.
struct RimEdge {
  std::uint32_t low = 0;
  std::uint32_t high = 0;
  int way = 1;
};

struct DirectedEdge {
  std::uint32_t from = 0;
  std::uint32_t to = 0;
};

// Working memory of a cut, grown as needed and reused by the next one.
struct CutScratch {
  std::vector<float> distance;          // of each input vertex from the plane, 0 on it
  std::vector<std::uint32_t> frontOf;   // input vertex -> front piece vertex
  std::vector<std::uint32_t> backOf;    // input vertex -> back piece vertex
  std::vector<std::uint32_t> pointOf;   // input vertex on the plane -> outline point
  std::vector<CrossingSlot> crossings;  // open addressing, a power of two long
  // Points of the cross-section: where each lies, and the one it is welded to.
  std::vector<Vector3> points;
  std::vector<std::uint32_t> weld;
  std::vector<std::uint32_t> order;
  // Piece vertex -> outline point (kNone off the plane), for the piece being capped.
  std::vector<std::uint32_t> frontPoint;
  std::vector<std::uint32_t> backPoint;
  // Capping one piece.
  std::vector<RimEdge> edges;
  std::vector<DirectedEdge> outline;
  std::vector<std::uint8_t> used;
  std::vector<std::uint32_t> loop;
  std::vector<Vector2> flat;
  std::vector<std::uint32_t> ring;
  std::vector<std::uint32_t> capVertex;  // outline point -> cap vertex of the piece
};

}  // namespace engine::meshcut::detail
