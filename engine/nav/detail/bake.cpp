#include "engine/nav/detail/bake.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <cmath>
#include <vector>

namespace engine::nav::detail {

namespace {

// Recast objects come from Recast's own allocator and must go back through the matching free
// function, hence a deleter for each kind.
struct HeightfieldFree {
  void operator()(rcHeightfield* p) const noexcept { rcFreeHeightField(p); }
};
struct CompactFree {
  void operator()(rcCompactHeightfield* p) const noexcept { rcFreeCompactHeightfield(p); }
};
struct ContoursFree {
  void operator()(rcContourSet* p) const noexcept { rcFreeContourSet(p); }
};
struct PolyMeshFree {
  void operator()(rcPolyMesh* p) const noexcept { rcFreePolyMesh(p); }
};
struct DetailFree {
  void operator()(rcPolyMeshDetail* p) const noexcept { rcFreePolyMeshDetail(p); }
};

// Set on walkable polygons and demanded by the query filter at the end of Bake; the two must agree
// or queries find nothing.
constexpr unsigned short kWalkableFlag = 1;

rcConfig Configure(const NavMeshBuildSettings& s, const NavMeshGeometry& g) {
  rcConfig c{};
  c.cs = s.cellSize;
  c.ch = s.cellHeight;
  c.walkableSlopeAngle = s.agentMaxSlope;
  // Height and radius round up and climb rounds down, so the grid errs towards the stricter limit.
  // A radius of 0.5 on cells of 0.15 is 3.33, which becomes 4 cells.
  c.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / c.ch));
  c.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / c.ch));
  c.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / c.cs));
  // Twelve world units expressed in cells, so the limit keeps its length when the cell size
  // changes; with cells of 0.5 it is 24.
  c.maxEdgeLen = static_cast<int>(12.0f / c.cs);
  c.maxSimplificationError = 1.3f;
  // Region areas are counted in cells, 64 and 400, so the ground they cover shrinks with the cell
  // size.
  c.minRegionArea = 8 * 8;
  c.mergeRegionArea = 20 * 20;
  c.maxVertsPerPoly = 6;
  c.detailSampleDist = 6.0f * c.cs;
  c.detailSampleMaxError = c.ch;
  rcCalcBounds(&g.vertices.front().x, static_cast<int>(g.vertices.size()), c.bmin, c.bmax);
  rcCalcGridSize(c.bmin, c.bmax, c.cs, &c.width, &c.height);
  return c;
}

template <class T, class Free>
using Owned = std::unique_ptr<T, Free>;

// The geometry as Recast reads it.
struct Triangles {
  const float* vertices = nullptr;
  int vertexCount = 0;
  std::vector<int> indices;  // Recast reads ints; ours are never near the sign bit
  int count = 0;
};

Triangles ForRecast(const NavMeshGeometry& g) {
  return {&g.vertices.front().x, static_cast<int>(g.vertices.size()),
          std::vector<int>(g.indices.begin(), g.indices.end()),
          static_cast<int>(g.indices.size() / 3)};
}

// The solid cells of the level, with those an agent cannot stand on filtered out.
Result<Owned<rcHeightfield, HeightfieldFree>> Rasterize(rcContext& context, const rcConfig& cfg,
                                                        const Triangles& t) {
  Owned<rcHeightfield, HeightfieldFree> solid(rcAllocHeightfield());
  if (!solid || !rcCreateHeightfield(&context, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax,
                                     cfg.cs, cfg.ch))
    return Failure{"the level is too large for a height field"};
  std::vector<unsigned char> areas(static_cast<std::size_t>(t.count), 0);
  rcMarkWalkableTriangles(&context, cfg.walkableSlopeAngle, t.vertices, t.vertexCount,
                          t.indices.data(), t.count, areas.data());
  if (!rcRasterizeTriangles(&context, t.vertices, t.vertexCount, t.indices.data(), areas.data(),
                            t.count, *solid, cfg.walkableClimb))
    return Failure{"the triangles could not be rasterized"};
  rcFilterLowHangingWalkableObstacles(&context, cfg.walkableClimb, *solid);
  rcFilterLedgeSpans(&context, cfg.walkableHeight, cfg.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&context, cfg.walkableHeight, *solid);
  return solid;
}

// The open space above the solid cells, eroded by the agent's radius and divided into regions.
Result<Owned<rcCompactHeightfield, CompactFree>> DivideIntoRegions(rcContext& context,
                                                                   const rcConfig& cfg,
                                                                   rcHeightfield& solid) {
  Owned<rcCompactHeightfield, CompactFree> compact(rcAllocCompactHeightfield());
  if (!compact ||
      !rcBuildCompactHeightfield(&context, cfg.walkableHeight, cfg.walkableClimb, solid,
                                 *compact) ||
      !rcErodeWalkableArea(&context, cfg.walkableRadius, *compact) ||
      !rcBuildDistanceField(&context, *compact) ||
      !rcBuildRegions(&context, *compact, 0, cfg.minRegionArea, cfg.mergeRegionArea))
    return Failure{"the walkable area could not be divided into regions"};
  return compact;
}

struct Polygons {
  Owned<rcPolyMesh, PolyMeshFree> mesh;
  Owned<rcPolyMeshDetail, DetailFree> detail;
};

// The regions' outlines made into walkable polygons, with their height detail.
Result<Polygons> BuildPolygons(rcContext& context, const rcConfig& cfg,
                               rcCompactHeightfield& compact) {
  Owned<rcContourSet, ContoursFree> contours(rcAllocContourSet());
  Polygons p{Owned<rcPolyMesh, PolyMeshFree>(rcAllocPolyMesh()),
             Owned<rcPolyMeshDetail, DetailFree>(rcAllocPolyMeshDetail())};
  if (!contours || !p.mesh || !p.detail ||
      !rcBuildContours(&context, compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours) ||
      !rcBuildPolyMesh(&context, *contours, cfg.maxVertsPerPoly, *p.mesh) ||
      !rcBuildPolyMeshDetail(&context, *p.mesh, compact, cfg.detailSampleDist,
                             cfg.detailSampleMaxError, *p.detail))
    return Failure{"the polygons could not be built"};
  if (p.mesh->npolys == 0)
    return Failure{"no walkable geometry (nothing flat and wide enough for an agent)"};
  for (int i = 0; i < p.mesh->npolys; ++i) {
    if (p.mesh->areas[i] == RC_WALKABLE_AREA) p.mesh->flags[i] = kWalkableFlag;
  }
  return p;
}

// Detour's tile data, owned by Detour's allocator until a mesh takes it.
struct TileData {
  unsigned char* bytes = nullptr;
  int size = 0;
};

Result<TileData> MakeTile(const Polygons& p, const rcConfig& cfg, const NavMeshBuildSettings& s) {
  const rcPolyMesh& polys = *p.mesh;
  const rcPolyMeshDetail& details = *p.detail;
  dtNavMeshCreateParams params{};
  params.verts = polys.verts;
  params.vertCount = polys.nverts;
  params.polys = polys.polys;
  params.polyAreas = polys.areas;
  params.polyFlags = polys.flags;
  params.polyCount = polys.npolys;
  params.nvp = polys.nvp;
  params.detailMeshes = details.meshes;
  params.detailVerts = details.verts;
  params.detailVertsCount = details.nverts;
  params.detailTris = details.tris;
  params.detailTriCount = details.ntris;
  params.walkableHeight = s.agentHeight;
  params.walkableRadius = s.agentRadius;
  params.walkableClimb = s.agentMaxClimb;
  rcVcopy(params.bmin, polys.bmin);
  rcVcopy(params.bmax, polys.bmax);
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;
  TileData tile;
  if (!dtCreateNavMeshData(&params, &tile.bytes, &tile.size))
    return Failure{"the mesh has too many vertices for one tile"};
  return tile;
}

// The mesh that paths are searched on, holding the tile, and its query.
Result<std::unique_ptr<NavMeshData>> LoadMesh(TileData tile, const NavMeshBuildSettings& s,
                                              int polygons) {
  auto data = std::make_unique<NavMeshData>();
  data->settings = s;
  data->polygons = polygons;
  data->mesh.reset(dtAllocNavMesh());
  if (!data->mesh || dtStatusFailed(data->mesh->init(tile.bytes, tile.size, DT_TILE_FREE_DATA))) {
    dtFree(tile.bytes);
    return Failure{"the baked data could not be loaded"};
  }
  data->query.reset(dtAllocNavMeshQuery());
  if (!data->query || dtStatusFailed(data->query->init(data->mesh.get(), 4096)))
    return Failure{"no memory for path queries"};
  data->filter.setIncludeFlags(kWalkableFlag);
  return data;
}

}  // namespace

Result<std::unique_ptr<NavMeshData>> Bake(const NavMeshGeometry& g, const NavMeshBuildSettings& s) {
  if (g.indices.size() < 3 || g.vertices.empty()) return Failure{"no walkable geometry"};
  const rcConfig cfg = Configure(s, g);
  rcContext context(false);
  auto solid = Rasterize(context, cfg, ForRecast(g));
  if (!solid) return solid.Detail();
  auto compact = DivideIntoRegions(context, cfg, **solid);
  if (!compact) return compact.Detail();
  auto polygons = BuildPolygons(context, cfg, **compact);
  if (!polygons) return polygons.Detail();
  auto tile = MakeTile(*polygons, cfg, s);
  if (!tile) return tile.Detail();
  return LoadMesh(*tile, s, polygons->mesh->npolys);
}

}  // namespace engine::nav::detail
