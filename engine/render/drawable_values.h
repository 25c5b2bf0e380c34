#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/math.h"

namespace engine::render {

class Light;
class Material;
class Model;
struct ModelBlendShape;
struct ModelPart;

// The numbers of materials, models and lights that can be drawn. Content can hold others (a
// negative size, a colour outside 0 to 1 where the value is a colour of a surface, a shadow
// distance of zero); the validator reports them as content errors, and the drawing uses the
// value's default instead, reporting it once. One table of rules serves both.
struct ValueRule {
  enum class Kind { Unit, AtLeastZero, AboveZero, AboveMinusOne };
  Kind kind;
  bool Holds(float value) const;
  bool Holds(const Color& value) const;    // every channel
  bool Holds(const Vector3& value) const;  // every axis
  // "from 0 to 1", "0 or more", ...
  const char* Says() const;
};

// A value that cannot be drawn: where it is ("colors[1].value", "parts[0].scale",
// "shadowDistance") and what is wrong with it.
struct ValueProblem {
  std::string field;
  std::string message;
};

// The rule of a material's float or colour property of that name ("_Glossiness", "_Color"...),
// or null for names the drawing does not read.
const ValueRule* FloatPropertyRule(std::string_view name);
const ValueRule* ColorPropertyRule(std::string_view name);

std::vector<ValueProblem> CheckMaterial(const Material& material);
std::vector<ValueProblem> CheckModel(const Model& model);
std::vector<ValueProblem> CheckLight(const Light& light);

// A material's values as drawn: the value when it keeps its rule, else `fallback` (the value's
// default).
float DrawnFloat(const Material& material, std::string_view name, float fallback);
Color DrawnColor(const Material& material, std::string_view name, const Color& fallback);
Color DrawnMainColor(const Material& material);
// A model part's size and tint, and a blend shape's growth, as drawn.
Vector3 DrawnScale(const ModelPart& part);
Color DrawnTint(const ModelPart& part);
Vector3 DrawnGrowth(const ModelBlendShape& shape);

// A light's values as drawn.
struct SunValues {
  Color color;
  float intensity;
  float shadowStrength;
  float shadowDistance;
};
SunValues DrawnSun(const Light& light);

}  // namespace engine::render
