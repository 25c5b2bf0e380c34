/*
 * Turns a triangle list into a single-tile Detour mesh with a query object, passing through
 * Recast's stages: height field, compact field, regions, contours, polygons and detail mesh. Each
 * stage reads what earlier ones produced, so their order is fixed. A stage that fails sets `error`
 * and returns null, and the unique_ptr deleters free the intermediate results on every way out.
 */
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

}  // namespace

std::unique_ptr<NavMeshData> Bake(const NavMeshGeometry& g, const NavMeshBuildSettings& s,
                                  std::string& error) {
  if (g.indices.size() < 3 || g.vertices.empty()) {
    error = "no walkable geometry";
    return nullptr;
  }
  // Must come after the empty check, because Configure reads the first vertex.
  rcConfig cfg = Configure(s, g);
  rcContext context(false);
  const int vertexCount = static_cast<int>(g.vertices.size());
  const int triangleCount = static_cast<int>(g.indices.size() / 3);
  const float* vertices = &g.vertices.front().x;
  // Recast reads indices as ints; ours are never near the sign bit.
  const std::vector<int> triangles(g.indices.begin(), g.indices.end());

  std::unique_ptr<rcHeightfield, HeightfieldFree> solid(rcAllocHeightfield());
  if (!solid || !rcCreateHeightfield(&context, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax,
                                     cfg.cs, cfg.ch)) {
    error = "the level is too large for a height field";
    return nullptr;
  }
  // Zero marks a triangle as not walkable. The marking call changes only those within the slope
  // limit; the rest are still rasterized and act as obstacles.
  std::vector<unsigned char> areas(static_cast<std::size_t>(triangleCount), 0);
  rcMarkWalkableTriangles(&context, cfg.walkableSlopeAngle, vertices, vertexCount, triangles.data(),
                          triangleCount, areas.data());
  if (!rcRasterizeTriangles(&context, vertices, vertexCount, triangles.data(), areas.data(),
                            triangleCount, *solid, cfg.walkableClimb)) {
    error = "the triangles could not be rasterized";
    return nullptr;
  }
  // This filter can make low obstacles walkable again, so it runs before the two that take away
  // ledges and spans with too little headroom.
  rcFilterLowHangingWalkableObstacles(&context, cfg.walkableClimb, *solid);
  rcFilterLedgeSpans(&context, cfg.walkableHeight, cfg.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&context, cfg.walkableHeight, *solid);

  std::unique_ptr<rcCompactHeightfield, CompactFree> compact(rcAllocCompactHeightfield());
  // The chain stops at the first failure. Erosion comes before the distance field and regions, so
  // they are built from ground already narrowed by the agent's radius.
  if (!compact ||
      !rcBuildCompactHeightfield(&context, cfg.walkableHeight, cfg.walkableClimb, *solid,
                                 *compact) ||
      !rcErodeWalkableArea(&context, cfg.walkableRadius, *compact) ||
      !rcBuildDistanceField(&context, *compact) ||
      !rcBuildRegions(&context, *compact, 0, cfg.minRegionArea, cfg.mergeRegionArea)) {
    error = "the walkable area could not be divided into regions";
    return nullptr;
  }
  std::unique_ptr<rcContourSet, ContoursFree> contours(rcAllocContourSet());
  std::unique_ptr<rcPolyMesh, PolyMeshFree> polys(rcAllocPolyMesh());
  std::unique_ptr<rcPolyMeshDetail, DetailFree> details(rcAllocPolyMeshDetail());
  if (!contours || !polys || !details ||
      !rcBuildContours(&context, *compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours) ||
      !rcBuildPolyMesh(&context, *contours, cfg.maxVertsPerPoly, *polys) ||
      !rcBuildPolyMeshDetail(&context, *polys, *compact, cfg.detailSampleDist,
                             cfg.detailSampleMaxError, *details)) {
    error = "the polygons could not be built";
    return nullptr;
  }
  // The stages can all succeed and still leave nothing, for example when erosion removes every
  // narrow strip.
  if (polys->npolys == 0) {
    error = "no walkable geometry (nothing flat and wide enough for an agent)";
    return nullptr;
  }
  // The filter tests flags, not areas, so a polygon left without the flag would be invisible to
  // path queries.
  for (int i = 0; i < polys->npolys; ++i) {
    if (polys->areas[i] == RC_WALKABLE_AREA) polys->flags[i] = kWalkableFlag;
  }

  dtNavMeshCreateParams params{};
  params.verts = polys->verts;
  params.vertCount = polys->nverts;
  params.polys = polys->polys;
  params.polyAreas = polys->areas;
  params.polyFlags = polys->flags;
  params.polyCount = polys->npolys;
  params.nvp = polys->nvp;
  params.detailMeshes = details->meshes;
  params.detailVerts = details->verts;
  params.detailVertsCount = details->nverts;
  params.detailTris = details->tris;
  params.detailTriCount = details->ntris;
  // These three are in world units, unlike the cell counts of the same names in `cfg`.
  params.walkableHeight = s.agentHeight;
  params.walkableRadius = s.agentRadius;
  params.walkableClimb = s.agentMaxClimb;
  rcVcopy(params.bmin, polys->bmin);
  rcVcopy(params.bmax, polys->bmax);
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;
  unsigned char* navData = nullptr;
  int navDataSize = 0;
  if (!dtCreateNavMeshData(&params, &navData, &navDataSize)) {
    error = "the mesh has too many vertices for one tile";
    return nullptr;
  }
  auto data = std::make_unique<NavMeshData>();
  data->settings = s;
  data->polygons = polys->npolys;
  data->mesh.reset(dtAllocNavMesh());
  // With DT_TILE_FREE_DATA the mesh owns `navData` once init succeeds. Until then it belongs to
  // this function, which is why only the failure path frees it.
  if (!data->mesh || dtStatusFailed(data->mesh->init(navData, navDataSize, DT_TILE_FREE_DATA))) {
    dtFree(navData);
    error = "the baked data could not be loaded";
    return nullptr;
  }
  data->query.reset(dtAllocNavMeshQuery());
  // The query keeps a plain pointer to the mesh, so both live in the same NavMeshData. 4096 caps
  // the search nodes, and with them how far one search can explore.
  if (!data->query || dtStatusFailed(data->query->init(data->mesh.get(), 4096))) {
    error = "no memory for path queries";
    return nullptr;
  }
  data->filter.setIncludeFlags(kWalkableFlag);
  return data;
}

}  // namespace engine::nav::detail
