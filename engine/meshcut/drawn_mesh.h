#pragma once

#include <array>
#include <optional>
#include <set>
#include <string>

#include "engine/core/result.h"
#include "engine/render/mesh.h"
#include "engine/render/primitive_meshes.h"

namespace engine::assets {
class AssetDatabase;
}

namespace engine::render {
class Model;
class Renderer;
}  // namespace engine::render

namespace engine::meshcut {

// The mesh a renderer draws right now, in world space, for cutting. A renderer with a mesh of its
// own gives that; a primitive gives its mesh; a model gives its parts placed at their bones as
// they stand this frame. So a skinned renderer is cut in its current pose, as the player sees
// it: the pieces fall from where the limbs were (its bind pose would put an arm that is raised
// at its side).
//
// Round primitives are cut at a middle level of detail (pieces are small and flying); boxes with
// square edges (their drawn rounding is a few centimetres).
class DrawnMeshes {
 public:
  explicit DrawnMeshes(assets::AssetDatabase& assets) : assets_(&assets) {}

  // Fills `out` (replaced). A mesh name that is neither a primitive nor a model is an error naming
  // the renderer's object; `out` is then empty.
  Result<void> WorldMesh(const render::Renderer& renderer, render::Mesh& out);
  // Whether some of what the renderer draws may lie within `reach` of `point`: a quick test on
  // the spheres about its primitives, before the mesh is built. A mesh of its own counts as near;
  // a missing model is not, and is reported once for each name.
  bool MayReach(const render::Renderer& renderer, const Vector3& point, float reach);

 private:
  // The model a renderer's mesh name stands for, or null (with the reason in `error`).
  const render::Model* ModelOf(const render::Renderer& renderer, std::string& error);
  const render::Mesh& Primitive(render::Primitive primitive);
  static void Append(const render::Mesh& mesh, const Matrix4& toWorld, render::Mesh& out);

  assets::AssetDatabase* assets_;
  std::array<std::optional<render::Mesh>, render::kPrimitiveCount> primitives_;
  std::set<std::string, std::less<>> reported_;
};

}  // namespace engine::meshcut
