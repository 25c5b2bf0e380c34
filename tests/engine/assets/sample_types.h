#pragma once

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

// Content types for the loader's tests: one of every field kind.
namespace samples {

enum class Mood { Calm, Angry };

}  // namespace samples

// Must come after the enum and before its first use in a description, which is why the samples
// namespace is closed and reopened around it.
template <>
struct engine::assets::EnumNames<samples::Mood> {
  // Static storage, so the span returned below stays valid.
  static constexpr EnumEntry<samples::Mood> kEntries[] = {{"Calm", samples::Mood::Calm},
                                                          {"Angry", samples::Mood::Angry}};
  static std::span<const EnumEntry<samples::Mood>> Entries() { return kEntries; }
};

namespace samples {

// A nested value: members that the JSON leaves out keep these defaults.
struct Damage {
  float Value = 1.0f;
  std::string Element = "Fire";
  static void Describe(engine::assets::TypeDescription<Damage>& d) {
    d.Field("Value", &Damage::Value).Field("Element", &Damage::Element);
  }
};

class Settings : public engine::assets::Asset {
 public:
  int Lives = 3;
  // Points to another asset and may lead back to this one.
  const Settings* Next = nullptr;
  static void Describe(engine::assets::TypeDescription<Settings>& d) {
    d.Field("Lives", &Settings::Lives).Field("Next", &Settings::Next);
  }
};

// Everything that happened to probes, in order.
inline std::vector<std::string> g_journal;

class Probe : public engine::Component {
 public:
  int _count = 3;
  std::uint8_t _small = 0;
  float _speed = 1.5f;
  bool _flag = false;
  std::string _label;
  engine::Vector3 _offset{0.0f};
  engine::Quaternion _turn = engine::IdentityRotation;
  engine::Color _tint;
  Mood _mood = Mood::Calm;
  std::vector<int> _numbers;
  engine::Ref<Probe> _friend;
  engine::Ref<engine::GameObject> _target;
  std::vector<engine::Ref<engine::Transform>> _points;
  const Settings* _settings = nullptr;
  const engine::assets::Template* _spawn = nullptr;
  Damage _damage;
  std::vector<Damage> _damages;
  Damage _burn;  // its value is written flat, as "_burnValue"

  static void Describe(engine::assets::TypeDescription<Probe>& d) {
    d.Field("_count", &Probe::_count)
        .Field("_small", &Probe::_small)
        .Field("_speed", &Probe::_speed)
        .Field("_flag", &Probe::_flag)
        .Field("_label", &Probe::_label)
        .Field("_offset", &Probe::_offset)
        .Field("_turn", &Probe::_turn)
        .Field("_tint", &Probe::_tint)
        .Field("_mood", &Probe::_mood)
        .Field("_numbers", &Probe::_numbers)
        .Field("_friend", &Probe::_friend)
        .Field("_target", &Probe::_target)
        .Field("_points", &Probe::_points)
        .Field("_settings", &Probe::_settings)
        .Field("_spawn", &Probe::_spawn)
        .Field("_damage", &Probe::_damage)
        .Field("_damages", &Probe::_damages)
        .Field("_burnValue", &Probe::_burn, &Damage::Value);
  }

 protected:
  void Awake() override {
    // The suffix records whether the reference was already resolved when Awake ran.
    g_journal.push_back(GetGameObject().Name() + ".Awake" + (_friend ? " (friend wired)" : ""));
  }
  void OnEnable() override { g_journal.push_back(GetGameObject().Name() + ".OnEnable"); }
  void Start() override { g_journal.push_back(GetGameObject().Name() + ".Start"); }
};

// A probe that also counts as something else, for lookups by derived type.
class Marker : public Probe {
 public:
  // Adds no fields of its own; its journal entries come from Probe's inherited methods.
  static void Describe(engine::assets::TypeDescription<Marker>& d) { d.Inherit<Probe>(); }
};

void RegisterSampleTypes();

}  // namespace samples
