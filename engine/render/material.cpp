/*
 * Maps materials and their textures to content fields and answers lookups by property name. Values
 * sit in four lists, one for each kind, which share one linear search. A getter looks only in the
 * list of its own kind, so a name stored as a float is not found as a colour.
 */
#include "engine/render/material.h"

#include <algorithm>

namespace engine::render {

namespace {
// Returns a pointer into the list itself, good only until that list changes. The first match wins
// when a name is listed twice.
template <class P>
const P* Find(const std::vector<P>& list, const std::string& name) {
  auto it = std::find_if(list.begin(), list.end(), [&](const P& p) { return p.name == name; });
  return it != list.end() ? &*it : nullptr;
}
}  // namespace

void Texture::Describe(assets::TypeDescription<Texture>& d) {
  d.Field("image", &Texture::image_);
}

void FloatProperty::Describe(assets::TypeDescription<FloatProperty>& d) {
  d.Field("name", &FloatProperty::name).Field("value", &FloatProperty::value);
}

void ColorProperty::Describe(assets::TypeDescription<ColorProperty>& d) {
  d.Field("name", &ColorProperty::name).Field("value", &ColorProperty::value);
}

void VectorProperty::Describe(assets::TypeDescription<VectorProperty>& d) {
  d.Field("name", &VectorProperty::name).Field("value", &VectorProperty::value);
}

void TextureProperty::Describe(assets::TypeDescription<TextureProperty>& d) {
  d.Field("name", &TextureProperty::name).Field("value", &TextureProperty::value);
}

void Material::Describe(assets::TypeDescription<Material>& d) {
  d.Field("shader", &Material::shader_)
      .Field("color", &Material::color_)
      .Field("floats", &Material::floats_)
      .Field("colors", &Material::colors_)
      .Field("vectors", &Material::vectors_)
      .Field("textures", &Material::textures_);
}

float Material::GetFloat(const std::string& name, float fallback) const {
  const FloatProperty* p = Find(floats_, name);
  return p != nullptr ? p->value : fallback;
}

Color Material::GetColor(const std::string& name, const Color& fallback) const {
  const ColorProperty* p = Find(colors_, name);
  return p != nullptr ? p->value : fallback;
}

Vector4 Material::GetVector(const std::string& name, const Vector4& fallback) const {
  const VectorProperty* p = Find(vectors_, name);
  return p != nullptr ? p->value : fallback;
}

// Null both when the name is missing and when it is listed with no texture; HasProperty is true in
// the second case.
const Texture* Material::GetTexture(const std::string& name) const {
  const TextureProperty* p = Find(textures_, name);
  return p != nullptr ? p->value : nullptr;
}

// Searches the four lists only; the shader name and the main colour are fields of their own and do
// not count.
bool Material::HasProperty(const std::string& name) const {
  return Find(floats_, name) != nullptr || Find(colors_, name) != nullptr ||
         Find(vectors_, name) != nullptr || Find(textures_, name) != nullptr;
}

}  // namespace engine::render
