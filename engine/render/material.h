#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/describe.h"
#include "engine/math/color.h"
#include "engine/math/math.h"

namespace engine::render {

// An image a material or a property block names; the drawing backend loads the file.
class Texture final : public assets::Asset {
 public:
  // Content field: "image" (path of the picture under the content folder).
  static void Describe(assets::TypeDescription<Texture>& d);
  const std::string& Image() const noexcept { return image_; }

 private:
  std::string image_;
};

struct FloatProperty {
  std::string name;
  float value = 0.0f;
  static void Describe(assets::TypeDescription<FloatProperty>& d);
};

struct ColorProperty {
  std::string name;
  Color value = Colors::White;
  static void Describe(assets::TypeDescription<ColorProperty>& d);
};

// Four numbers under one name, such as a texture's tiling and offset ("_MainTex_ST": tiling x,
// tiling y, offset x, offset y).
struct VectorProperty {
  std::string name;
  Vector4 value{0.0f};
  static void Describe(assets::TypeDescription<VectorProperty>& d);
};

struct TextureProperty {
  std::string name;
  const Texture* value = nullptr;
  static void Describe(assets::TypeDescription<TextureProperty>& d);
};

// How a surface looks: a shader by name and the values of its properties. Materials are shared
// assets; a renderer that needs values of its own sets them in a property block, so that one
// material serves every enemy.
class Material final : public assets::Asset {
 public:
  // Content fields: "shader", "color", "floats", "colors", "vectors", "textures".
  static void Describe(assets::TypeDescription<Material>& d);

  const std::string& Shader() const noexcept { return shader_; }
  const Color& MainColor() const noexcept { return color_; }
  // The value a property has in the material; `fallback` when the material does not set it.
  float GetFloat(const std::string& name, float fallback = 0.0f) const;
  Color GetColor(const std::string& name, const Color& fallback = Colors::White) const;
  Vector4 GetVector(const std::string& name, const Vector4& fallback = Vector4(0.0f)) const;
  const Texture* GetTexture(const std::string& name) const;
  bool HasProperty(const std::string& name) const;
  const std::vector<FloatProperty>& FloatProperties() const noexcept { return floats_; }
  const std::vector<ColorProperty>& ColorProperties() const noexcept { return colors_; }

 private:
  std::string shader_ = "Standard";
  Color color_ = Colors::White;
  std::vector<FloatProperty> floats_;
  std::vector<ColorProperty> colors_;
  std::vector<VectorProperty> vectors_;
  std::vector<TextureProperty> textures_;
};

}  // namespace engine::render
