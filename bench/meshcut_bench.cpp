#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

#include "bench/alloc_counter.h"
#include "engine/meshcut/mesh_cutter.h"

namespace {

using engine::Vector3;
using engine::render::Mesh;

// A sphere of radius 1 with `triangles` triangles (a multiple of 80): 40 segments around, fans at
// the poles and quads between the rings.
Mesh Sphere(int triangles) {
  constexpr int kSegments = 40;
  const int rings = triangles / (2 * kSegments) + 1;
  const float pi = std::numbers::pi_v<float>;
  Mesh m;
  m.vertices.push_back({{0, 1, 0}, {0, 1, 0}, {0.5f, 1}});
  for (int r = 1; r < rings; ++r) {
    const float polar = pi * static_cast<float>(r) / static_cast<float>(rings);
    for (int s = 0; s <= kSegments; ++s) {
      const float around = 2 * pi * static_cast<float>(s) / kSegments;
      const Vector3 p(std::sin(polar) * std::cos(around), std::cos(polar),
                      std::sin(polar) * std::sin(around));
      m.vertices.push_back({p,
                            p,
                            {static_cast<float>(s) / kSegments,
                             1 - static_cast<float>(r) / static_cast<float>(rings)}});
    }
  }
  m.vertices.push_back({{0, -1, 0}, {0, -1, 0}, {0.5f, 0}});
  const auto at = [](int r, int s) {
    return static_cast<std::uint32_t>(1 + (r - 1) * (kSegments + 1) + s);
  };
  const auto south = static_cast<std::uint32_t>(m.vertices.size() - 1);
  for (int s = 0; s < kSegments; ++s) {
    m.indices.insert(m.indices.end(), {0u, at(1, s + 1), at(1, s)});
    m.indices.insert(m.indices.end(), {south, at(rings - 1, s), at(rings - 1, s + 1)});
    for (int r = 1; r + 1 < rings; ++r) {
      m.indices.insert(m.indices.end(), {at(r, s), at(r, s + 1), at(r + 1, s + 1)});
      m.indices.insert(m.indices.end(), {at(r, s), at(r + 1, s + 1), at(r + 1, s)});
    }
  }
  return m;
}

// Through the middle, a little tilted, so that it crosses triangles rather than run along a ring.
const engine::meshcut::CutPlane kMiddle =
    engine::meshcut::CutPlane::Through({0, 0, 0}, {0.1f, 1, 0.05f});

void BM_MeshCut(benchmark::State& state) {
  const Mesh sphere = Sphere(static_cast<int>(state.range(0)));
  engine::meshcut::CutPieces pieces;
  if (!engine::meshcut::CutMesh(sphere, kMiddle, pieces, "sphere")) {
    state.SkipWithError("the sphere cannot be cut");
    return;
  }
  bench::AllocationProbe allocations;
  for (auto _ : state) {
    (void)engine::meshcut::CutMesh(sphere, kMiddle, pieces, "sphere");
    benchmark::DoNotOptimize(pieces.front.mesh.indices.data());
    benchmark::DoNotOptimize(pieces.back.mesh.indices.data());
  }
  allocations.Report(state);
  state.counters["triangles"] = static_cast<double>(sphere.TriangleCount());
  state.counters["pieces_triangles"] =
      static_cast<double>(pieces.front.mesh.TriangleCount() + pieces.back.mesh.TriangleCount());
}
BENCHMARK(BM_MeshCut)->Arg(2000);

// The floor: copying the same mesh's vertex and index buffers into a reused mesh.
void BM_MeshCopy(benchmark::State& state) {
  const Mesh sphere = Sphere(static_cast<int>(state.range(0)));
  Mesh copy = sphere;
  bench::AllocationProbe allocations;
  for (auto _ : state) {
    copy.vertices = sphere.vertices;
    copy.indices = sphere.indices;
    benchmark::DoNotOptimize(copy.vertices.data());
    benchmark::DoNotOptimize(copy.indices.data());
  }
  allocations.Report(state);
}
BENCHMARK(BM_MeshCopy)->Arg(2000);

}  // namespace
