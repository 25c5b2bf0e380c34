#include "engine/render/light.h"

#include "engine/core/world.h"

namespace engine::render {

void Light::Describe(assets::TypeDescription<Light>& d) {
  d.Field("color", &Light::color_)
      .Field("intensity", &Light::intensity_)
      .Field("shadows", &Light::shadows_)
      .Field("shadowStrength", &Light::shadowStrength_)
      .Field("shadowDistance", &Light::shadowDistance_);
}

Light* Light::Main() {
  World* world = World::Current();
  return world != nullptr ? world->FindFirstActive<Light>() : nullptr;
}

}  // namespace engine::render
