#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/math.h"

namespace engine::render {

class Texture;

// Per-renderer values that override the shared material's, by property name. A value record:
// a renderer keeps its own copy (`Renderer::SetPropertyBlock`). Setting a name that is already
// there changes it in place, so a block that is refreshed every frame allocates nothing.
class MaterialPropertyBlock {
 public:
  void SetFloat(std::string_view name, float value);
  void SetColor(std::string_view name, const Color& value);
  void SetVector(std::string_view name, const Vector4& value);
  void SetTexture(std::string_view name, const Texture* value);
  std::optional<float> GetFloat(std::string_view name) const;
  std::optional<Color> GetColor(std::string_view name) const;
  std::optional<Vector4> GetVector(std::string_view name) const;
  const Texture* GetTexture(std::string_view name) const;

  bool IsEmpty() const noexcept {
    return floats_.empty() && colors_.empty() && vectors_.empty() && textures_.empty();
  }
  void Clear();
  // Room for `perKind` names of each kind, so that setting that many (of names short enough to
  // be kept inline, as shader names are) allocates nothing.
  void Reserve(std::size_t perKind);

 private:
  template <class T>
  struct Entry {
    std::string name;
    T value;
  };
  template <class T>
  static void Set(std::vector<Entry<T>>& list, std::string_view name, const T& value);
  template <class T>
  static const Entry<T>* Find(const std::vector<Entry<T>>& list, std::string_view name);

  std::vector<Entry<float>> floats_;
  std::vector<Entry<Color>> colors_;
  std::vector<Entry<Vector4>> vectors_;
  std::vector<Entry<const Texture*>> textures_;
};

}  // namespace engine::render
