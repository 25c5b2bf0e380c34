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
//
// The sky also carries its location's light, for scenes without a light of their own: the sun's
// "_SunColor", "_SunIntensity" and "_SunAngles" (pitch and yaw in degrees of the way it shines),
// its "_ShadowStrength" (0 to 1), and the fog's "_FogColor" (the horizon's unless set) and
// "_FogDensity" (per metre).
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
