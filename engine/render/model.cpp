/*
 * Ties model parts and blend shapes to their content fields, and looks up a blend shape by its
 * name.
 */
#include "engine/render/model.h"

#include <algorithm>

namespace engine::render {

void ModelPart::Describe(assets::TypeDescription<ModelPart>& d) {
  d.Field("mesh", &ModelPart::mesh)
      .Field("bone", &ModelPart::bone)
      .Field("position", &ModelPart::position)
      .Field("rotation", &ModelPart::rotation)
      .Field("scale", &ModelPart::scale)
      .Field("tint", &ModelPart::tint);
}

void ModelBlendShape::Describe(assets::TypeDescription<ModelBlendShape>& d) {
  d.Field("name", &ModelBlendShape::name).Field("scale", &ModelBlendShape::scale);
}

void Model::Describe(assets::TypeDescription<Model>& d) {
  d.Field("parts", &Model::parts_).Field("blendShapes", &Model::blendShapes_);
}

// Names match exactly, case included, and the first of two equal names wins. The pointer leads
// into blendShapes_, so it lasts no longer than the model.
const ModelBlendShape* Model::FindBlendShape(const std::string& name) const {
  auto it = std::find_if(blendShapes_.begin(), blendShapes_.end(),
                         [&](const ModelBlendShape& s) { return s.name == name; });
  return it != blendShapes_.end() ? &*it : nullptr;
}

}  // namespace engine::render
