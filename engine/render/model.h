#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/describe.h"
#include "engine/math/color.h"
#include "engine/math/math.h"

namespace engine::render {

// One primitive of a model: a mesh ("Box", "Sphere", "Capsule", "Cylinder", "Plane", "Quad")
// placed in the space of a bone, the descendant of the renderer's object with that name (the
// renderer's own object when the name is empty or no such descendant exists), tinted on top of
// the renderer's colour.
struct ModelPart {
  std::string mesh = "Box";
  std::string bone;
  Vector3 position{0.0f};
  Quaternion rotation = IdentityRotation;
  Vector3 scale{1.0f};
  Color tint = Colors::White;
  static void Describe(assets::TypeDescription<ModelPart>& d);
};

// A blend shape of a model: at weight 100 every part grows by `scale` (a factor added to 1 on
// each axis, about the part's own centre); weights between scale it in proportion.
struct ModelBlendShape {
  std::string name;
  Vector3 scale{0.0f};
  static void Describe(assets::TypeDescription<ModelBlendShape>& d);
};

// A model built of primitives: hands, enemy bodies and props. A renderer names it by its file
// under models/ without the extension ("Humanoid" is models/Humanoid.json), or by its path.
class Model final : public assets::Asset {
 public:
  // Content fields: "parts", "blendShapes".
  static void Describe(assets::TypeDescription<Model>& d);

  const std::vector<ModelPart>& Parts() const noexcept { return parts_; }
  const std::vector<ModelBlendShape>& BlendShapes() const noexcept { return blendShapes_; }
  // The blend shape of that name, or null.
  const ModelBlendShape* FindBlendShape(const std::string& name) const;

 private:
  std::vector<ModelPart> parts_;
  std::vector<ModelBlendShape> blendShapes_;
};

}  // namespace engine::render
