#pragma once

#include "engine/math/color.h"
#include "engine/serialization/surrogate.h"

namespace Profile {

// Writes a colour as a class record of four single-precision members "r", "g", "b" and "a", so
// that a record holding a colour can be stored. Registered with the profile's serializer for
// every streaming context; the profile itself holds no colour today.
class ColorSS final : public engine::serialization::SerializationSurrogate<engine::Color> {
 public:
  static constexpr std::string_view kClassName = "Spellpath.Color";

  engine::serialization::ClassLayout Layout() const override;
  void GetObjectData(const engine::Color& value,
                     engine::serialization::NrbfWriter& out) const override;
  engine::serialization::Result<engine::Color> SetObjectData(
      const engine::serialization::Graph& graph,
      const engine::serialization::Object& object) const override;
};

}  // namespace Profile
