#pragma once

#include "engine/math/color.h"

namespace engine::render {

class Material;

// What every camera of the world shares: the sky drawn behind the scene and the ambient light.
// A level sets its sky when it loads; the window's backend reads both when it draws.
//
// A sky material is drawn as a vertical gradient: its colours "_SkyColor" (straight up),
// "_HorizonColor" and "_GroundColor" (straight down), each falling back to the material's main
// colour. Without a sky material the backend draws its default daylight gradient.
class RenderSettings {
 public:
  static const Material* Skybox() noexcept;
  static void SetSkybox(const Material* sky) noexcept;
  static Color AmbientLight() noexcept;
  static void SetAmbientLight(const Color& color) noexcept;
  // Back to no sky material and the default ambient light.
  static void Reset() noexcept;

  static constexpr Color kDefaultAmbient{0.45f, 0.47f, 0.52f, 1.0f};
};

}  // namespace engine::render
