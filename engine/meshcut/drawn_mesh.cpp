#include "engine/meshcut/drawn_mesh.h"

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include <algorithm>

#include "engine/assets/asset_database.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/model.h"
#include "engine/render/model_pose.h"
#include "engine/render/renderer.h"

namespace engine::meshcut {

using render::Mesh;

namespace {

constexpr int kCutDetail = 2;

float Reach(const Matrix4& toWorld, render::Primitive primitive, const Vector3& point) {
  const float scale = std::max({glm::length(Vector3(toWorld[0])), glm::length(Vector3(toWorld[1])),
                                glm::length(Vector3(toWorld[2]))});
  return glm::length(Vector3(toWorld[3]) - point) - render::BoundingRadius(primitive) * scale;
}

}  // namespace

const render::Model* DrawnMeshes::ModelOf(const render::Renderer& renderer, std::string& error) {
  assets::LoadReport report;
  const std::string path = render::ModelPathOf(renderer.Mesh());
  const auto* model =
      renderer.Mesh().empty() ? nullptr : assets_->Load<render::Model>(path, report);
  if (model == nullptr)
    error = "The mesh \"" + renderer.Mesh() + "\" of \"" + renderer.GetGameObject().Path() +
            "\" is neither a primitive nor a model (" + path + ").";
  return model;
}

bool DrawnMeshes::MayReach(const render::Renderer& renderer, const Vector3& point, float reach) {
  if (renderer.OwnMesh() != nullptr) return true;
  const Transform& own = renderer.GetTransform();
  if (const auto primitive = render::PrimitiveNamed(renderer.Mesh()))
    return Reach(own.LocalToWorldMatrix(), *primitive, point) <= reach;
  std::string error;
  const render::Model* model = ModelOf(renderer, error);
  if (model == nullptr) {
    if (reported_.insert(renderer.Mesh()).second)
      Log::Warning("Blade:: " + error + " It is not cut.");
    return false;
  }
  const Vector3 growth = render::ModelGrowth(*model, renderer);
  for (const render::ModelPart& part : model->Parts()) {
    const auto primitive = render::PrimitiveNamed(part.mesh);
    if (primitive && Reach(render::PartToWorld(part, own, growth), *primitive, point) <= reach)
      return true;
  }
  return false;
}

const Mesh& DrawnMeshes::Primitive(render::Primitive primitive) {
  auto& slot = primitives_[static_cast<std::size_t>(primitive)];
  if (!slot) {
    const bool box = primitive == render::Primitive::Box;
    slot = render::BuildPrimitive(primitive, box ? 0 : kCutDetail);
    // The box mesh's vertices are its corners; its rounding is left out.
  }
  return *slot;
}

void DrawnMeshes::Append(const Mesh& mesh, const Matrix4& toWorld, Mesh& out) {
  const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(toWorld)));
  const auto base = static_cast<std::uint32_t>(out.vertices.size());
  for (const render::MeshVertex& v : mesh.vertices) {
    Vector3 normal = normals * v.normal;
    const float length = glm::length(normal);
    if (length > 0.0f) normal /= length;
    out.vertices.push_back({Vector3(toWorld * Vector4(v.position, 1.0f)), normal, v.uv});
  }
  for (const std::uint32_t i : mesh.indices)
    out.indices.push_back(base + i);
}

Result<void> DrawnMeshes::WorldMesh(const render::Renderer& renderer, Mesh& out) {
  out.Clear();
  const Transform& own = renderer.GetTransform();
  if (renderer.OwnMesh() != nullptr) {
    Append(*renderer.OwnMesh(), own.LocalToWorldMatrix(), out);
    return {};
  }
  if (const auto primitive = render::PrimitiveNamed(renderer.Mesh())) {
    Append(Primitive(*primitive), own.LocalToWorldMatrix(), out);
    return {};
  }
  std::string error;
  const render::Model* model = ModelOf(renderer, error);
  if (model == nullptr) return Failure{error};
  const Vector3 growth = render::ModelGrowth(*model, renderer);
  for (const render::ModelPart& part : model->Parts()) {
    if (const auto primitive = render::PrimitiveNamed(part.mesh))
      Append(Primitive(*primitive), render::PartToWorld(part, own, growth), out);
  }
  return {};
}

}  // namespace engine::meshcut
