#pragma once

#include <string>

#include "engine/assets/asset.h"
#include "engine/assets/describe.h"
#include "engine/math/color.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"

namespace Skins {

// One look an entity can wear. Skin ids are unique across every entity's list.
class SkinConfig : public engine::assets::Asset {
 public:
  static void Describe(engine::assets::TypeDescription<SkinConfig>& d);
  const std::string& Id() const noexcept { return _id; }

 private:
  std::string _id;
};

// A hand's skin: the material the hand's mesh wears, and how its icons look with it.
class HandSkinConfig final : public SkinConfig {
 public:
  static void Describe(engine::assets::TypeDescription<HandSkinConfig>& d);

  const engine::render::Material* Material() const noexcept { return _material; }
  // Tint of the skin's icons.
  const engine::Color& Color() const noexcept { return _color; }
  const engine::render::Sprite* PowerIcon() const noexcept { return _powerIcon; }

 private:
  const engine::render::Material* _material = nullptr;
  engine::Color _color = engine::Colors::White;
  const engine::render::Sprite* _powerIcon = nullptr;
};

}  // namespace Skins
