#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/material_property_block.h"
#include "engine/render/renderer.h"

namespace Enemies::FX {

// The gauge looks that lay a shell over the model (glass, ice, liquid metal): the shell's
// renderers are hidden at 0 and otherwise shown with one shader value of their own.
class ShellRenderers {
 public:
  // Hides every renderer's object.
  static void Hide(const std::vector<engine::Ref<engine::render::Renderer>>& renderers);
  // Shows every renderer's object and gives each the block with `name` = `value`.
  // Room for the one value in the block and in every renderer's own, so that showing allocates
  // nothing.
  static void Warm(const std::vector<engine::Ref<engine::render::Renderer>>& renderers,
                   engine::render::MaterialPropertyBlock& block);
  static void Show(const std::vector<engine::Ref<engine::render::Renderer>>& renderers,
                   engine::render::MaterialPropertyBlock& block, const std::string& name,
                   float value);
};

}  // namespace Enemies::FX
