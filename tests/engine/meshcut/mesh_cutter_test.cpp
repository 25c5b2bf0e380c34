#include "engine/meshcut/mesh_cutter.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <cmath>
#include <map>
#include <numbers>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/primitive_meshes.h"

namespace {

using engine::Vector3;
using engine::meshcut::CutMesh;
using engine::meshcut::CutPiece;
using engine::meshcut::CutPieces;
using engine::meshcut::CutPlane;
using engine::render::Mesh;

// A unit cube about the origin, each face with vertices of its own, as drawn meshes are built.
Mesh Cube() {
  Mesh m;
  const Vector3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  for (int a = 0; a < 3; ++a) {
    for (const float sign : {1.0f, -1.0f}) {
      const Vector3 n = axes[a] * sign;
      const Vector3 u = axes[(a + 1) % 3] * sign;
      const Vector3 v = glm::cross(n, u);
      const auto base = static_cast<std::uint32_t>(m.vertices.size());
      for (const auto& [x, y] :
           {std::pair{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}})
        m.vertices.push_back({(n + u * x + v * y) * 0.5f, n, {x * 0.5f + 0.5f, y * 0.5f + 0.5f}});
      for (const std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u})
        m.indices.push_back(base + i);
    }
  }
  return m;
}

Mesh Capsule() {
  return engine::render::BuildPrimitive(engine::render::Primitive::Capsule);
}

Vector3 Corner(const Mesh& m, std::size_t index) {
  return m.vertices[m.indices[index]].position;
}

Vector3 Cross(const Mesh& m, std::size_t t) {
  const Vector3 a = Corner(m, t);
  return glm::cross(Corner(m, t + 1) - a, Corner(m, t + 2) - a);
}

float Area(const Mesh& m, std::size_t first, std::size_t end) {
  float area = 0.0f;
  for (std::size_t t = first; t < end; t += 3)
    area += glm::length(Cross(m, t)) * 0.5f;
  return area;
}

// Edges between points a tolerance apart, whichever vertices carry them: the number of times
// each is used one way minus the other. A closed surface leaves nothing.
std::map<std::tuple<long, long, long, long, long, long>, int> OpenEdges(const Mesh& m) {
  auto key = [](const Vector3& p) {
    return std::tuple{std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f)};
  };
  std::map<std::tuple<long, long, long, long, long, long>, int> open;
  for (std::size_t t = 0; t < m.indices.size(); t += 3) {
    if (glm::length(Cross(m, t)) < 1e-9f) continue;
    for (std::size_t k = 0; k < 3; ++k) {
      auto a = key(Corner(m, t + k));
      auto b = key(Corner(m, t + (k + 1) % 3));
      if (a == b) continue;
      const int way = a < b ? 1 : -1;
      if (way < 0) std::swap(a, b);
      const auto edge = std::tuple_cat(a, b);
      if ((open[edge] += way) == 0) open.erase(edge);
    }
  }
  return open;
}

struct Case {
  const char* name;
  Mesh mesh;
  CutPlane plane;
  int frontTriangles;  // caps included
  int backTriangles;   // -1: as many as the front
  float capArea;       // of each piece; -1: not worked out here
};

std::vector<Case> Cases() {
  const float diagonal = std::sqrt(2.0f);
  return {
      {"a plane that misses", Cube(), CutPlane::Through({2, 0, 0}, {1, 0, 0}), 0, 12, 0.0f},
      {"a face lying in the plane", Cube(), CutPlane::Through({0.5f, 0, 0}, {1, 0, 0}), 0, 12,
       0.0f},
      {"the same face, facing the other way", Cube(), CutPlane::Through({0.5f, 0, 0}, {-1, 0, 0}),
       12, 0, 0.0f},
      // Four faces split into three triangles on each side, one face whole, a cap of six (the
      // outline has a point where each face's diagonal crosses).
      {"through the middle", Cube(), CutPlane::Through({0, 0, 0}, {1, 0, 0}), 20, 20, 1.0f},
      {"along two edges", Cube(), CutPlane::Through({0, 0, 0}, {1, -1, 0}), 10, 10, diagonal},
      {"through a corner", Cube(), CutPlane::Through({0.5f, 0.5f, 0.5f}, {1, -1, 0.5f}), 10, 14,
       -1.0f},
      // The section is the capsule's 64-sided outline (with a point halfway along each side,
      // where the side's diagonal crosses).
      {"a capsule through its middle", Capsule(), CutPlane::Through({0, 0, 0}, {0, 1, 0}), 2302, -1,
       0.25f * 64 * std::sin(2.0f * std::numbers::pi_v<float> / 64) / 2},
  };
}

TEST(CutMesh, EachPieceIsClosedFacesAwayFromItsCapAndKeepsTheArea) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(OpenEdges(c.mesh).empty());
    auto cut = CutMesh(c.mesh, c.plane);
    ASSERT_TRUE(cut.Ok()) << cut.Error();
    const CutPiece* pieces[2] = {&cut->front, &cut->back};
    float sides = 0.0f;
    for (const CutPiece* piece : pieces) {
      const Mesh& m = piece->mesh;
      EXPECT_TRUE(OpenEdges(m).empty()) << "every cut edge is used by a side and by the cap";
      sides += Area(m, 0, piece->capStart);
      const float facing = piece == &cut->front ? -1.0f : 1.0f;
      for (std::size_t t = piece->capStart; t < m.indices.size(); t += 3)
        EXPECT_GT(glm::dot(Cross(m, t), c.plane.normal) * facing, 0.0f) << "cap triangle " << t;
      if (c.capArea >= 0.0f) {
        EXPECT_NEAR(Area(m, piece->capStart, m.indices.size()), c.capArea, 1e-4f);
      }
      for (const auto& v : m.vertices)
        EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
    }
    EXPECT_NEAR(sides, Area(c.mesh, 0, c.mesh.indices.size()), 1e-4f);
    EXPECT_NEAR(Area(cut->front.mesh, cut->front.capStart, cut->front.mesh.indices.size()),
                Area(cut->back.mesh, cut->back.capStart, cut->back.mesh.indices.size()), 1e-4f);
    EXPECT_EQ(cut->front.mesh.TriangleCount(), static_cast<std::size_t>(c.frontTriangles));
    EXPECT_EQ(cut->back.mesh.TriangleCount(),
              static_cast<std::size_t>(c.backTriangles < 0 ? c.frontTriangles : c.backTriangles));
    // Missed or touched, the mesh is left as it was on one side.
    if (!cut->Split()) {
      EXPECT_EQ(cut->front.mesh.Empty() ? cut->back.mesh : cut->front.mesh, c.mesh);
    }
  }
}

TEST(CutMesh, GivesTheSamePiecesOnEveryRunIntoNewOrReusedPieces) {
  CutPieces reused;
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    auto first = CutMesh(c.mesh, c.plane);
    ASSERT_TRUE(first.Ok());
    // The pieces of the case before are overwritten.
    ASSERT_TRUE(CutMesh(c.mesh, c.plane, reused).Ok());
    EXPECT_EQ(reused.front.mesh, first->front.mesh);
    EXPECT_EQ(reused.back.mesh, first->back.mesh);
    EXPECT_EQ(reused.front.capStart, first->front.capStart);
    EXPECT_EQ(reused.back.capStart, first->back.capStart);
  }
}

TEST(CutMesh, InterpolatesAtEachCrossingAndSharesTheCrossingVertex) {
  // One triangle standing across the plane y = 0.5: a corner above, two below.
  Mesh m;
  m.vertices = {{{0, 0, 0}, {0, 0, -1}, {0, 0}},
                {{0, 1, 1}, {0, 1, 0}, {0, 1}},
                {{1, 0, 0}, {0, 0, -1}, {1, 0}}};
  m.indices = {0, 1, 2};
  auto cut = CutMesh(m, CutPlane::Through({0, 0.5f, 0}, {0, 1, 0}));
  ASSERT_TRUE(cut.Ok());
  const Mesh& front = cut->front.mesh;
  ASSERT_EQ(front.TriangleCount(), 1u) << "an open surface gets no cap";
  EXPECT_EQ(cut->back.mesh.TriangleCount(), 2u);
  EXPECT_EQ(cut->back.mesh.vertices.size(), 4u) << "two corners and two crossings, once each";
  // The crossing on the edge from corner 0 to corner 1, halfway.
  const auto& x = front.vertices[front.indices[0]];
  EXPECT_EQ(x.position, Vector3(0, 0.5f, 0.5f));
  EXPECT_NEAR(glm::length(x.normal - glm::normalize(Vector3(0, 0.5f, -0.5f))), 0.0f, 1e-6f);
  EXPECT_EQ(x.uv, engine::Vector2(0, 0.5f));
  EXPECT_GT(glm::dot(Cross(front, 0), Cross(m, 0)), 0.0f) << "the winding is kept";
}

TEST(CutMesh, VerticesWithinTheToleranceLieOnThePlane) {
  // The cube's corner at x = 0.5 moved just off the plane x = 0.5 on either side: still a miss.
  for (const float off : {0.5f, -0.5f}) {
    Mesh cube = Cube();
    for (auto& v : cube.vertices) {
      if (v.position.x > 0.0f) v.position.x += off * engine::meshcut::kOnPlaneTolerance;
    }
    auto cut = CutMesh(cube, CutPlane::Through({0.5f, 0, 0}, {1, 0, 0}));
    ASSERT_TRUE(cut.Ok());
    EXPECT_TRUE(cut->front.mesh.Empty()) << off;
    EXPECT_EQ(cut->back.mesh, cube) << off;
  }
}

TEST(CutMesh, RefusesIndicesOutsideTheMeshAndSkipsDegenerateTriangles) {
  Mesh broken = Cube();
  broken.indices[7] = 99;
  CutPieces pieces;
  ASSERT_TRUE(CutMesh(Cube(), CutPlane{}, pieces).Ok());
  const auto refused = CutMesh(broken, CutPlane{}, pieces, "Enemy/Model");
  ASSERT_FALSE(refused.Ok());
  EXPECT_NE(refused.Error().find("\"Enemy/Model\""), std::string::npos) << refused.Error();
  EXPECT_NE(refused.Error().find("99"), std::string::npos) << refused.Error();
  EXPECT_TRUE(pieces.front.mesh.Empty() && pieces.back.mesh.Empty());
  broken.indices.pop_back();
  EXPECT_FALSE(CutMesh(Cube(), CutPlane{{0, 0, 0}, 0}).Ok()) << "a plane without a direction";

  // A repeated corner and three corners in a line, both across the plane, change nothing.
  Mesh padded = Cube();
  padded.vertices.push_back({{-1, 0, 0}, {0, 1, 0}, {0, 0}});
  padded.vertices.push_back({{0, 0, 0}, {0, 1, 0}, {0, 0}});
  padded.vertices.push_back({{1, 0, 0}, {0, 1, 0}, {0, 0}});
  for (const std::uint32_t i : {24u, 26u, 26u, 24u, 25u, 26u})
    padded.indices.push_back(i);
  const CutPlane middle = CutPlane::Through({0.1f, 0, 0}, {1, 0.2f, 0});
  auto plain = CutMesh(Cube(), middle);
  auto skipped = CutMesh(padded, middle);
  ASSERT_TRUE(plain.Ok() && skipped.Ok());
  EXPECT_EQ(skipped->front.mesh, plain->front.mesh);
  EXPECT_EQ(skipped->back.mesh, plain->back.mesh);
}

}  // namespace
