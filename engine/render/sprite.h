#pragma once

#include "engine/assets/asset.h"
#include "engine/assets/describe.h"
#include "engine/math/math.h"
#include "engine/render/material.h"

namespace engine::render {

// A picture for the interface: a region of a texture file, with the borders that stay unscaled
// when an image is sliced. The window loads and draws the texture; headless runs only carry it.
class Sprite final : public assets::Asset {
 public:
  static void Describe(assets::TypeDescription<Sprite>& d);

  const render::Texture* Texture() const noexcept { return texture_; }
  // x, y, width, height in texture pixels; a zero size takes the whole texture.
  Vector4 Region() const noexcept { return region_; }
  // Left, bottom, right, top, in texture pixels.
  Vector4 Border() const noexcept { return border_; }
  Vector2 Pivot() const noexcept { return pivot_; }

 private:
  const render::Texture* texture_ = nullptr;
  Vector4 region_{0.0f};
  Vector4 border_{0.0f};
  Vector2 pivot_{0.5f};
};

}  // namespace engine::render
