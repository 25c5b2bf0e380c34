#pragma once

#include "engine/assets/describe.h"
#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/render/sprite.h"

namespace engine::render {

// A sprite drawn flat in the world at its object's place (a glow, a marker), tinted by its
// colour. Here it is only state; the window draws it.
class SpriteRenderer final : public Component {
 public:
  static void Describe(assets::TypeDescription<SpriteRenderer>& d);

  const Sprite* GetSprite() const noexcept { return sprite_; }
  void SetSprite(const Sprite* sprite) { sprite_ = sprite; }
  const engine::Color& GetColor() const noexcept { return color_; }
  void SetColor(const engine::Color& color) { color_ = color; }
  float Alpha() const noexcept { return color_.a; }
  void SetAlpha(float alpha) { color_.a = alpha; }

 private:
  const Sprite* sprite_ = nullptr;
  engine::Color color_ = Colors::White;
};

}  // namespace engine::render
