#include "game/progression/color_surrogate.h"

#include <bit>
#include <string>

namespace Profile {

namespace es = engine::serialization;

namespace {

constexpr es::MemberLayout Single(std::string_view name) {
  return {name, es::BinaryType::Primitive, es::PrimitiveType::Single};
}

constexpr std::array<es::MemberLayout, 4> kLayout = {
    Single(ColorSS::kMemberNames[0]), Single(ColorSS::kMemberNames[1]),
    Single(ColorSS::kMemberNames[2]), Single(ColorSS::kMemberNames[3])};

}  // namespace

void ColorSS::Write(es::NrbfWriter& writer, std::int32_t id, std::int32_t libraryId,
                    std::optional<std::int32_t> metadataId, const engine::Color& colour) const {
  if (metadataId) {
    writer.ClassWithId(id, *metadataId);
  } else {
    writer.ClassWithMembersAndTypes(id, {kClassName, kLayout}, libraryId);
  }
  for (float channel : {colour.r, colour.g, colour.b, colour.a})
    writer.Single(channel);
}

es::Result<engine::Color> ColorSS::Read(const es::Graph& graph, const es::Object& record) const {
  if (record.kind != es::ObjectKind::Class)
    return es::Error{"a colour is a class record", record.offset};
  const es::ClassInfo& info = graph.ClassOf(record);
  if (info.name != kClassName) {
    return es::Error{"a colour is a \"" + std::string(kClassName) + "\" record, not \"" +
                         std::string(info.name) + "\"",
                     record.offset};
  }
  const auto members = graph.Members(info);
  const auto values = graph.Values(record);
  if (members.size() != kMemberNames.size() || values.size() != kMemberNames.size()) {
    return es::Error{
        "a colour has the members r, g, b and a, this one has " + std::to_string(members.size()),
        record.offset};
  }
  std::array<float, 4> channels{};
  for (std::size_t i = 0; i < kMemberNames.size(); ++i) {
    const es::Value& value = values[i];
    if (members[i].name != kMemberNames[i] || value.kind != es::ValueKind::Primitive ||
        value.primitive != es::PrimitiveType::Single) {
      return es::Error{"the colour's member " + std::to_string(i) + " is not the single \"" +
                           std::string(kMemberNames[i]) + "\"",
                       value.offset};
    }
    channels[i] = std::bit_cast<float>(static_cast<std::uint32_t>(value.data));
  }
  return engine::Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace Profile
