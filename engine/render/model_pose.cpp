#include "engine/render/model_pose.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/drawable_values.h"
#include "engine/render/model.h"
#include "engine/render/renderer.h"

namespace engine::render {

std::string ModelPathOf(std::string_view mesh) {
  const bool isPath = mesh.size() > 5 && mesh.ends_with(".json");
  return isPath ? std::string(mesh) : "models/" + std::string(mesh) + ".json";
}

const Transform* FindBone(const Transform& root, std::string_view name) {
  for (const Transform* child : root.Children()) {
    if (child->GetGameObject().Name() == name) return child;
    if (const Transform* found = FindBone(*child, name)) return found;
  }
  return nullptr;
}

Vector3 ModelGrowth(const Model& model, const Renderer& renderer) {
  Vector3 growth(1.0f);
  if (!renderer.IsSkinned()) return growth;
  const auto& skinned = static_cast<const SkinnedMeshRenderer&>(renderer);
  for (const ModelBlendShape& shape : model.BlendShapes()) {
    const int index = skinned.GetBlendShapeIndex(shape.name);
    if (index >= 0) growth += DrawnGrowth(shape) * (skinned.GetBlendShapeWeight(index) / 100.0f);
  }
  return growth;
}

Matrix4 PartToWorld(const ModelPart& part, const Transform& own, const Vector3& growth) {
  const Transform* bone = part.bone.empty() ? nullptr : FindBone(own, part.bone);
  return (bone != nullptr ? bone : &own)->LocalToWorldMatrix() *
         glm::translate(Matrix4(1.0f), part.position) * glm::mat4_cast(part.rotation) *
         glm::scale(Matrix4(1.0f), DrawnScale(part) * growth);
}

}  // namespace engine::render
