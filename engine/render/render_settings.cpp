#include "engine/render/render_settings.h"

namespace engine::render {

namespace {
struct Settings {
  const Material* skybox = nullptr;
  Color ambient = RenderSettings::kDefaultAmbient;
};
Settings& Global() noexcept {
  static Settings settings;
  return settings;
}
}  // namespace

const Material* RenderSettings::Skybox() noexcept {
  return Global().skybox;
}

void RenderSettings::SetSkybox(const Material* sky) noexcept {
  Global().skybox = sky;
}

Color RenderSettings::AmbientLight() noexcept {
  return Global().ambient;
}

void RenderSettings::SetAmbientLight(const Color& color) noexcept {
  Global().ambient = color;
}

void RenderSettings::Reset() noexcept {
  Global() = Settings{};
}

}  // namespace engine::render
