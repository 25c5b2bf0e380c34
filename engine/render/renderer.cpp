/*
 * Registers the content fields of renderers, resolves a float as it will be drawn, and keeps one
 * weight per blend shape. The shape names come from content and fix the indices, and Awake sizes
 * the weights to match them. Both weight accessors pass through ValidIndex first, so a bad index
 * costs a warning and touches no memory.
 */
#include "engine/render/renderer.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine::render {

void Renderer::Describe(assets::TypeDescription<Renderer>& d) {
  d.Field("mesh", &Renderer::mesh_)
      .Field("material", &Renderer::material_)
      .Field("shadowCastingMode", &Renderer::shadowCasting_)
      .Field("receiveShadows", &Renderer::receiveShadows_);
}

float Renderer::EffectiveFloat(const std::string& name, float fallback) const {
  // Tests that the block holds a value, not that it is non-zero: a block value of 0 over a
  // material's 0.5 gives 0.
  if (const auto value = block_.GetFloat(name)) return *value;
  return material_ != nullptr ? material_->GetFloat(name, fallback) : fallback;
}

void SkinnedMeshRenderer::Describe(assets::TypeDescription<SkinnedMeshRenderer>& d) {
  d.Inherit<Renderer>().Field("blendShapes", &SkinnedMeshRenderer::shapes_);
}

void SkinnedMeshRenderer::Awake() {
  weights_.assign(shapes_.size(), 0.0f);
}

int SkinnedMeshRenderer::GetBlendShapeIndex(const std::string& name) const {
  // With duplicate names the first one wins.
  auto it = std::find(shapes_.begin(), shapes_.end(), name);
  return it != shapes_.end() ? static_cast<int>(it - shapes_.begin()) : -1;
}

bool SkinnedMeshRenderer::ValidIndex(int index, const char* what) const {
  if (index >= 0 && index < BlendShapeCount()) return true;
  Log::Warning(std::string("SkinnedMeshRenderer:: ") + what + " of blend shape " +
               std::to_string(index) + " on \"" + GetGameObject().Path() + "\", which has " +
               std::to_string(shapes_.size()) + "; ignored.");
  return false;
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
  if (!ValidIndex(index, "Reading the weight")) return 0.0f;
  // Until Awake or the first set, the weights are still empty, and a valid index reads as 0.
  return static_cast<std::size_t>(index) < weights_.size()
             ? weights_[static_cast<std::size_t>(index)]
             : 0.0f;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
  if (!ValidIndex(index, "Setting the weight")) return;
  if (weights_.size() != shapes_.size()) weights_.resize(shapes_.size(), 0.0f);
  weights_[static_cast<std::size_t>(index)] = weight;
}

}  // namespace engine::render
