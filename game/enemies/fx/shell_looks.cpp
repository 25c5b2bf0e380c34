#include "game/enemies/fx/shell_looks.h"

#include "engine/core/game_object.h"

namespace Enemies::FX {

void ShellRenderers::Hide(const std::vector<engine::Ref<engine::render::Renderer>>& renderers) {
  for (const auto& ref : renderers)
    if (engine::render::Renderer* r = ref.Get()) r->GetGameObject().SetActive(false);
}

void ShellRenderers::Warm(const std::vector<engine::Ref<engine::render::Renderer>>& renderers,
                          engine::render::MaterialPropertyBlock& block) {
  block.Reserve(1);
  for (const auto& ref : renderers)
    if (engine::render::Renderer* r = ref.Get()) r->EditPropertyBlock().Reserve(1);
}

void ShellRenderers::Show(const std::vector<engine::Ref<engine::render::Renderer>>& renderers,
                          engine::render::MaterialPropertyBlock& block, const std::string& name,
                          float value) {
  // The value is set once, before the loop, because the renderers share the caller's block.
  block.SetFloat(name, value);
  for (const auto& ref : renderers) {
    engine::render::Renderer* r = ref.Get();
    if (r == nullptr) continue;
    if (!r->GetGameObject().ActiveSelf()) r->GetGameObject().SetActive(true);
    r->SetPropertyBlock(block);
  }
}

}  // namespace Enemies::FX
