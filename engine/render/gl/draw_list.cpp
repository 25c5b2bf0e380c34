#include "engine/render/gl/draw_list.h"

#include <algorithm>
#include <tuple>

namespace engine::render::gl {

void DrawList::Clear() {
  hasCamera = false;
  opaque.clear();
  transparent.clear();
  casters.clear();
  outlined.clear();
  effectVertices.clear();
  effects.clear();
  ownMeshes.clear();
}

void DrawList::Finish() {
  std::sort(opaque.begin(), opaque.end(), [](const MeshDraw& a, const MeshDraw& b) {
    return std::tie(a.mesh, a.texture) < std::tie(b.mesh, b.texture);
  });
  auto byMesh = [](const MeshDraw& a, const MeshDraw& b) { return a.mesh < b.mesh; };
  std::sort(casters.begin(), casters.end(), byMesh);
  std::sort(outlined.begin(), outlined.end(), byMesh);
  auto farFirst = [](const auto& a, const auto& b) { return a.depth > b.depth; };
  std::stable_sort(transparent.begin(), transparent.end(), farFirst);
  std::stable_sort(effects.begin(), effects.end(), farFirst);
  scratch_.swap(effectVertices);
  effectVertices.clear();
  for (EffectDraw& e : effects) {
    const auto from = scratch_.begin() + e.first;
    e.first = static_cast<std::uint32_t>(effectVertices.size());
    effectVertices.insert(effectVertices.end(), from, from + e.count);
  }
  // Neighbours with the same look become one run.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < effects.size(); ++i) {
    if (kept > 0) {
      EffectDraw& last = effects[kept - 1];
      const EffectDraw& e = effects[i];
      if (last.texture == e.texture && last.softDot == e.softDot && last.blend == e.blend &&
          last.glow == e.glow) {
        last.count += e.count;
        continue;
      }
    }
    effects[kept++] = effects[i];
  }
  effects.resize(kept);
}

}  // namespace engine::render::gl
