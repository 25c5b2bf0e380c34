#pragma once

#include <vector>

#include "engine/core/world_system.h"
#include "engine/meshcut/drawn_mesh.h"
#include "engine/meshcut/mesh_cutter.h"

namespace engine {
class World;
}

namespace engine::meshcut {

class Cuttable;

// The world's cuttable renderers, in the order they were enabled, and the working memory the
// blades share: the drawn mesh of the renderer being cut and its pieces, reused from one cut to
// the next.
class CutTargets final : public WorldSystem {
 public:
  explicit CutTargets(assets::AssetDatabase& assets) : meshes_(assets) {}

  // The world's set, made on first use with the game's content.
  static CutTargets& Of(World& world);

  void Add(Cuttable& cuttable);
  void Remove(Cuttable& cuttable);
  const std::vector<Cuttable*>& All() const noexcept { return cuttables_; }

  DrawnMeshes& Meshes() noexcept { return meshes_; }
  render::Mesh& Whole() noexcept { return whole_; }
  CutPieces& Pieces() noexcept { return pieces_; }

 private:
  std::vector<Cuttable*> cuttables_;  // each removes itself when disabled
  DrawnMeshes meshes_;
  render::Mesh whole_;
  CutPieces pieces_;
};

}  // namespace engine::meshcut
