/*
 * Declares a component and an asset whose fields range over numbers, text, vectors, enums, lists,
 * optional values, object references, asset pointers and nested structs. Each describes its fields
 * through a static Describe, and the EnumNames specialization at the end supplies the text for the
 * enum values.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/describe.h"
#include "engine/assets/template.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/color.h"
#include "engine/math/math.h"

// The content types of the sample files under assets/, which show (and keep checked) every kind
// of field a content file can hold. Only the content tool knows them; the game never loads the
// samples.
namespace samples {

enum class Weather { Clear, Rain, Storm };

// A plain value with no base class: it is held directly inside a component, alone or in a list.
struct Gust {
  float Strength = 1.0f;
  engine::Vector2 Direction{1.0f, 0.0f};
  static void Describe(engine::assets::TypeDescription<Gust>& d);
};

class SampleSettings : public engine::assets::Asset {
 public:
  std::string Title;
  int Rounds = 1;
  std::vector<Weather> Forecast;
  static void Describe(engine::assets::TypeDescription<SampleSettings>& d);
};

class SampleAllKinds : public engine::Component {
 public:
  static void Describe(engine::assets::TypeDescription<SampleAllKinds>& d);

 private:
  bool _enabled = true;
  int _count = 0;
  std::uint16_t _port = 0;
  float _speed = 0.0f;
  double _precise = 0.0;
  std::string _label;
  engine::Vector3 _offset{0.0f};
  engine::Vector4 _weights{0.0f};
  engine::Quaternion _turn = engine::IdentityRotation;
  engine::Color _tint;
  Weather _weather = Weather::Clear;
  std::vector<int> _steps;
  // Empty means no value was given, which a plain float couldn't tell from 0.
  std::optional<float> _limit;
  engine::Ref<engine::GameObject> _target;
  engine::Ref<engine::Transform> _anchor;
  engine::Ref<SampleAllKinds> _partner;
  std::vector<engine::Ref<engine::Transform>> _path;
  // Null until set. The component points at the asset as const and doesn't delete it.
  const SampleSettings* _settings = nullptr;
  const engine::assets::Template* _spawn = nullptr;
  Gust _gust;
  std::vector<Gust> _gusts;
};

void RegisterSampleTypes();

}  // namespace samples

// Stands outside the samples namespace because a template must be specialized in a namespace that
// encloses it. A new Weather enumerator needs its own entry here, or it has no name in content
// files.
template <>
struct engine::assets::EnumNames<samples::Weather> {
  static constexpr EnumEntry<samples::Weather> kEntries[] = {{"Clear", samples::Weather::Clear},
                                                             {"Rain", samples::Weather::Rain},
                                                             {"Storm", samples::Weather::Storm}};
  static std::span<const EnumEntry<samples::Weather>> Entries() { return kEntries; }
};
