#include "engine/render/drawable_values.h"

#include <array>
#include <cmath>
#include <sstream>
#include <utility>

#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/model.h"

namespace engine::render {

namespace {

using Kind = ValueRule::Kind;
constexpr ValueRule kUnit{Kind::Unit};
constexpr ValueRule kAtLeastZero{Kind::AtLeastZero};
constexpr ValueRule kAboveZero{Kind::AboveZero};
constexpr ValueRule kAboveMinusOne{Kind::AboveMinusOne};

constexpr std::array<std::pair<std::string_view, ValueRule>, 11> kFloatProperties = {{
    {"_Glossiness", kUnit},
    {"_DissolveAmount", kUnit},
    {"_DissolveValue", kUnit},
    {"_MetalAmount", kUnit},
    {"_Inflate", kAtLeastZero},
    {"_ShadowStrength", kUnit},
    {"_Rim", kAtLeastZero},
    {"_Outline", kAtLeastZero},
    {"_Glow", kAtLeastZero},
    {"_SunIntensity", kAtLeastZero},
    {"_FogDensity", kAtLeastZero},
}};

// Emission is light, so it can be brighter than white; every other colour is of a surface or a
// sky.
constexpr std::array<std::pair<std::string_view, ValueRule>, 7> kColorProperties = {{
    {"_Color", kUnit},
    {"_EmissionColor", kAtLeastZero},
    {"_SkyColor", kUnit},
    {"_HorizonColor", kUnit},
    {"_GroundColor", kUnit},
    {"_SunColor", kUnit},
    {"_FogColor", kUnit},
}};

template <std::size_t N>
const ValueRule* Find(const std::array<std::pair<std::string_view, ValueRule>, N>& table,
                      std::string_view name) {
  for (const auto& [known, rule] : table) {
    if (known == name) return &rule;
  }
  return nullptr;
}

std::string Show(std::initializer_list<float> values) {
  std::ostringstream out;
  if (values.size() > 1) out << '[';
  const char* gap = "";
  for (const float v : values) {
    out << gap << v;
    gap = ", ";
  }
  if (values.size() > 1) out << ']';
  return out.str();
}
std::string Show(float v) {
  return Show({v});
}
std::string Show(const Color& c) {
  return Show({c.r, c.g, c.b, c.a});
}
std::string Show(const Vector3& v) {
  return Show({v.x, v.y, v.z});
}

std::string Indexed(const char* list, std::size_t index, const char* member) {
  return std::string(list) + "[" + std::to_string(index) + "]." + member;
}

template <class T>
void Check(std::vector<ValueProblem>& out, std::string field, const T& value, const ValueRule& rule,
           std::string_view what) {
  if (rule.Holds(value)) return;
  out.push_back(
      {std::move(field), std::string(what) + " is " + Show(value) + "; it must be " + rule.Says()});
}

}  // namespace

bool ValueRule::Holds(float v) const {
  if (!std::isfinite(v)) return false;
  switch (kind) {
    case Kind::Unit:
      return v >= 0.0f && v <= 1.0f;
    case Kind::AtLeastZero:
      return v >= 0.0f;
    case Kind::AboveZero:
      return v > 0.0f;
    case Kind::AboveMinusOne:
      return v > -1.0f;
  }
  return false;
}

bool ValueRule::Holds(const Color& c) const {
  return Holds(c.r) && Holds(c.g) && Holds(c.b) && Holds(c.a);
}

bool ValueRule::Holds(const Vector3& v) const {
  return Holds(v.x) && Holds(v.y) && Holds(v.z);
}

const char* ValueRule::Says() const {
  switch (kind) {
    case Kind::Unit:
      return "from 0 to 1";
    case Kind::AtLeastZero:
      return "0 or more";
    case Kind::AboveZero:
      return "more than 0";
    case Kind::AboveMinusOne:
      return "more than -1";
  }
  return "";
}

const ValueRule* FloatPropertyRule(std::string_view name) {
  return Find(kFloatProperties, name);
}

const ValueRule* ColorPropertyRule(std::string_view name) {
  return Find(kColorProperties, name);
}

std::vector<ValueProblem> CheckMaterial(const Material& material) {
  std::vector<ValueProblem> out;
  Check(out, "color", material.MainColor(), kUnit, "the colour");
  for (std::size_t i = 0; i < material.FloatProperties().size(); ++i) {
    const FloatProperty& p = material.FloatProperties()[i];
    if (const ValueRule* rule = FloatPropertyRule(p.name))
      Check(out, Indexed("floats", i, "value"), p.value, *rule, p.name);
  }
  for (std::size_t i = 0; i < material.ColorProperties().size(); ++i) {
    const ColorProperty& p = material.ColorProperties()[i];
    if (const ValueRule* rule = ColorPropertyRule(p.name))
      Check(out, Indexed("colors", i, "value"), p.value, *rule, p.name);
  }
  return out;
}

std::vector<ValueProblem> CheckModel(const Model& model) {
  std::vector<ValueProblem> out;
  for (std::size_t i = 0; i < model.Parts().size(); ++i) {
    const ModelPart& part = model.Parts()[i];
    Check(out, Indexed("parts", i, "scale"), part.scale, kAboveZero, "the size");
    Check(out, Indexed("parts", i, "tint"), part.tint, kUnit, "the tint");
  }
  // At full weight a shape must leave every part a size.
  for (std::size_t i = 0; i < model.BlendShapes().size(); ++i) {
    Check(out, Indexed("blendShapes", i, "scale"), model.BlendShapes()[i].scale, kAboveMinusOne,
          "the growth");
  }
  return out;
}

std::vector<ValueProblem> CheckLight(const Light& light) {
  std::vector<ValueProblem> out;
  Check(out, "color", light.GetColor(), kUnit, "the colour");
  Check(out, "intensity", light.Intensity(), kAtLeastZero, "the intensity");
  Check(out, "shadowStrength", light.ShadowStrength(), kUnit, "the shadow strength");
  Check(out, "shadowDistance", light.ShadowDistance(), kAboveZero, "the shadow distance");
  return out;
}

float DrawnFloat(const Material& material, std::string_view name, float fallback) {
  const std::string key(name);
  const float value = material.GetFloat(key, fallback);
  const ValueRule* rule = FloatPropertyRule(name);
  return rule == nullptr || rule->Holds(value) ? value : fallback;
}

Color DrawnColor(const Material& material, std::string_view name, const Color& fallback) {
  const std::string key(name);
  if (!material.HasProperty(key)) return fallback;
  const Color value = material.GetColor(key, fallback);
  const ValueRule* rule = ColorPropertyRule(name);
  return rule == nullptr || rule->Holds(value) ? value : fallback;
}

Color DrawnMainColor(const Material& material) {
  return kUnit.Holds(material.MainColor()) ? material.MainColor() : Colors::White;
}

Vector3 DrawnScale(const ModelPart& part) {
  return kAboveZero.Holds(part.scale) ? part.scale : Vector3(1.0f);
}

Color DrawnTint(const ModelPart& part) {
  return kUnit.Holds(part.tint) ? part.tint : Colors::White;
}

Vector3 DrawnGrowth(const ModelBlendShape& shape) {
  return kAboveMinusOne.Holds(shape.scale) ? shape.scale : Vector3(0.0f);
}

SunValues DrawnSun(const Light& light) {
  auto pick = [](float value, const ValueRule& rule, float fallback) {
    return rule.Holds(value) ? value : fallback;
  };
  return {kUnit.Holds(light.GetColor()) ? light.GetColor() : Colors::White,
          pick(light.Intensity(), kAtLeastZero, 1.0f),
          pick(light.ShadowStrength(), kUnit, Light::kDefaultShadowStrength),
          pick(light.ShadowDistance(), kAboveZero, Light::kDefaultShadowDistance)};
}

}  // namespace engine::render
