#include "engine/render/material_property_block.h"

namespace engine::render {

// Keeps names unique within a list, so Find's first match is the only one. The same name may still
// stand in two lists of different kinds.
template <class T>
void MaterialPropertyBlock::Set(std::vector<Entry<T>>& list, std::string_view name,
                                const T& value) {
  for (Entry<T>& e : list) {
    if (e.name == name) {
      e.value = value;
      return;
    }
  }
  // The name is copied because a string_view does not own its text.
  list.push_back({std::string(name), value});
}

template <class T>
const MaterialPropertyBlock::Entry<T>* MaterialPropertyBlock::Find(
    const std::vector<Entry<T>>& list, std::string_view name) {
  for (const Entry<T>& e : list) {
    if (e.name == name) return &e;
  }
  return nullptr;
}

void MaterialPropertyBlock::SetFloat(std::string_view name, float value) {
  Set(floats_, name, value);
}

void MaterialPropertyBlock::SetColor(std::string_view name, const Color& value) {
  Set(colors_, name, value);
}

void MaterialPropertyBlock::SetVector(std::string_view name, const Vector4& value) {
  Set(vectors_, name, value);
}

void MaterialPropertyBlock::SetTexture(std::string_view name, const Texture* value) {
  Set(textures_, name, value);
}

std::optional<float> MaterialPropertyBlock::GetFloat(std::string_view name) const {
  const auto* e = Find(floats_, name);
  return e != nullptr ? std::optional<float>(e->value) : std::nullopt;
}

std::optional<Color> MaterialPropertyBlock::GetColor(std::string_view name) const {
  const auto* e = Find(colors_, name);
  return e != nullptr ? std::optional<Color>(e->value) : std::nullopt;
}

std::optional<Vector4> MaterialPropertyBlock::GetVector(std::string_view name) const {
  const auto* e = Find(vectors_, name);
  return e != nullptr ? std::optional<Vector4>(e->value) : std::nullopt;
}

// A texture set to null reads the same as one that is absent, though IsEmpty still counts its
// entry.
const Texture* MaterialPropertyBlock::GetTexture(std::string_view name) const {
  const auto* e = Find(textures_, name);
  return e != nullptr ? e->value : nullptr;
}

void MaterialPropertyBlock::Reserve(std::size_t perKind) {
  floats_.reserve(perKind);
  colors_.reserve(perKind);
  vectors_.reserve(perKind);
  textures_.reserve(perKind);
}

void MaterialPropertyBlock::Clear() {
  floats_.clear();
  colors_.clear();
  vectors_.clear();
  textures_.clear();
}

}  // namespace engine::render
