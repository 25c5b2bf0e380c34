#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/math.h"

namespace engine::render {

struct MeshVertex {
  Vector3 position{0.0f};
  Vector3 normal{0.0f};
  Vector2 uv{0.0f};

  friend bool operator==(const MeshVertex&, const MeshVertex&) = default;
};

// Triangles as index triples. Every triangle winds so that the cross product of its first two
// edges points out of the surface (the side its normals face).
struct Mesh {
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;

  std::size_t TriangleCount() const noexcept { return indices.size() / 3; }
  bool Empty() const noexcept { return indices.empty(); }
  void Clear() noexcept {
    vertices.clear();
    indices.clear();
  }

  friend bool operator==(const Mesh&, const Mesh&) = default;
};

}  // namespace engine::render
