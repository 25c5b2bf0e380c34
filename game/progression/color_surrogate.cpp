#include "game/progression/color_surrogate.h"

#include <array>
#include <bit>
#include <cstdint>
#include <string>

namespace Profile {

namespace {

using engine::serialization::BinaryType;
using engine::serialization::MemberLayout;
using engine::serialization::PrimitiveType;

constexpr std::array<MemberLayout, 4> kMembers{{
    {"r", BinaryType::Primitive, PrimitiveType::Single},
    {"g", BinaryType::Primitive, PrimitiveType::Single},
    {"b", BinaryType::Primitive, PrimitiveType::Single},
    {"a", BinaryType::Primitive, PrimitiveType::Single},
}};

}  // namespace

engine::serialization::ClassLayout ColorSS::Layout() const {
  return {kClassName, kMembers};
}

void ColorSS::GetObjectData(const engine::Color& value,
                            engine::serialization::NrbfWriter& out) const {
  out.Single(value.r);
  out.Single(value.g);
  out.Single(value.b);
  out.Single(value.a);
}

engine::serialization::Result<engine::Color> ColorSS::SetObjectData(
    const engine::serialization::Graph& graph, const engine::serialization::Object& object) const {
  using engine::serialization::Error;
  if (object.kind != engine::serialization::ObjectKind::Class)
    return Error{"a colour must be a class record", object.offset};
  const auto members = graph.Members(graph.ClassOf(object));
  const auto values = graph.Values(object);
  if (members.size() != kMembers.size() || values.size() != kMembers.size())
    return Error{"a colour record needs exactly the members r, g, b and a", object.offset};
  std::array<float, 4> channels{};
  for (std::size_t i = 0; i < kMembers.size(); ++i) {
    if (members[i].name != kMembers[i].name ||
        members[i].type.binaryType != BinaryType::Primitive ||
        members[i].type.primitive != PrimitiveType::Single ||
        values[i].primitive != PrimitiveType::Single) {
      return Error{"colour member " + std::to_string(i) + " must be the single-precision \"" +
                       std::string(kMembers[i].name) + "\"",
                   values[i].offset};
    }
    channels[i] = std::bit_cast<float>(static_cast<std::uint32_t>(values[i].data));
  }
  return engine::Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace Profile
