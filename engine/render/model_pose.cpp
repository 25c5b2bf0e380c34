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

const Transform* FindBone(const Renderer& renderer, std::string_view name) {
  const Transform& own = renderer.GetTransform();
  if (const Transform* found = FindBone(own, name)) return found;
  if (!renderer.IsSkinned()) return nullptr;
  for (const Transform* t = own.Parent(); t != nullptr; t = t->Parent())
    if (const Transform* found = FindBone(*t, name)) return found;
  return nullptr;
}

Matrix4 PartToWorld(const ModelPart& part, const Renderer& renderer, const Vector3& growth,
                    float inflate) {
  const Transform* bone = part.bone.empty() ? nullptr : FindBone(renderer, part.bone);
  return (bone != nullptr ? bone : &renderer.GetTransform())->LocalToWorldMatrix() *
         glm::translate(Matrix4(1.0f), part.position) * glm::mat4_cast(part.rotation) *
         glm::scale(Matrix4(1.0f), DrawnScale(part) * growth * (1.0f + inflate));
}

}  // namespace engine::render
