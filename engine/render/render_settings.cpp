#include "engine/render/render_settings.h"

namespace engine::render {
namespace {
// Materials are assets, kept for as long as their database: the setting only points at one.
const Material* g_skybox = nullptr;
}  // namespace

const Material* RenderSettings::Skybox() noexcept {
  return g_skybox;
}

void RenderSettings::SetSkybox(const Material* material) noexcept {
  g_skybox = material;
}

}  // namespace engine::render
