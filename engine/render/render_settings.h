#pragma once

namespace engine::render {

class Material;

// Settings of the picture as a whole, shared by every scene; the drawing backend reads them
// each frame.
class RenderSettings {
 public:
  // The material drawn behind everything, or null for a plain background.
  static const Material* Skybox() noexcept;
  static void SetSkybox(const Material* material) noexcept;
};

}  // namespace engine::render
