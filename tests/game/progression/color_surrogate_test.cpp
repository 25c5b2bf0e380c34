#include "game/progression/color_surrogate.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/serialization/nrbf_reader.h"
#include "engine/serialization/nrbf_writer.h"
#include "game/progression/player_profile.h"
#include "tests/game/progression/fresh_profile.h"

namespace {

using engine::serialization::NrbfWriter;

// A stream whose root is one colour written through the surrogate.
std::vector<std::uint8_t> ColourStream(const Profile::ColorSS& surrogate, const engine::Color& c) {
  std::vector<std::uint8_t> bytes;
  NrbfWriter out(bytes);
  out.Header();
  out.Library(2, "Spellpath");
  out.ClassWithMembersAndTypes(1, surrogate.Layout(), 2);
  surrogate.GetObjectData(c, out);
  out.MessageEnd();
  return bytes;
}

TEST(ColorSurrogate, AColourRoundTripsBitForBit) {
  const Profile::ColorSS surrogate;
  for (const engine::Color& colour :
       {engine::Color{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f},
        engine::Color{0.0f, -0.0f, std::numeric_limits<float>::denorm_min(), 0.5f}}) {
    const auto bytes = ColourStream(surrogate, colour);
    const auto graph = engine::serialization::ReadNrbf(bytes);
    ASSERT_TRUE(graph) << graph.Detail().ToString();
    const auto read = surrogate.SetObjectData(graph.Value(), graph.Value().Root());
    ASSERT_TRUE(read) << read.Detail().ToString();
    EXPECT_EQ(read.Value().r, colour.r);
    EXPECT_EQ(read.Value().g, colour.g);
    EXPECT_EQ(read.Value().b, colour.b);
    EXPECT_EQ(read.Value().a, colour.a);
  }
}

TEST(ColorSurrogate, ARecordOfAnotherShapeIsAnErrorNamingTheMember) {
  static constexpr engine::serialization::MemberLayout kWrong[] = {
      {"r", engine::serialization::BinaryType::Primitive,
       engine::serialization::PrimitiveType::Single},
      {"g", engine::serialization::BinaryType::Primitive,
       engine::serialization::PrimitiveType::Int32},
      {"b", engine::serialization::BinaryType::Primitive,
       engine::serialization::PrimitiveType::Single},
      {"a", engine::serialization::BinaryType::Primitive,
       engine::serialization::PrimitiveType::Single},
  };
  std::vector<std::uint8_t> bytes;
  NrbfWriter out(bytes);
  out.Header();
  out.Library(2, "Spellpath");
  out.ClassWithMembersAndTypes(1, {Profile::ColorSS::kClassName, kWrong}, 2);
  out.Single(1.0f);
  out.Int32(7);
  out.Single(1.0f);
  out.Single(1.0f);
  out.MessageEnd();
  const auto graph = engine::serialization::ReadNrbf(bytes);
  ASSERT_TRUE(graph) << graph.Detail().ToString();
  const auto read = Profile::ColorSS().SetObjectData(graph.Value(), graph.Value().Root());
  ASSERT_FALSE(read);
  EXPECT_NE(read.Detail().message.find("\"g\""), std::string::npos) << read.Detail().message;
}

TEST(ColorSurrogate, TheProfileRegistersItForEveryStreamingContext) {
  testing_support::FreshProfile profile;
  using engine::serialization::StreamingContextStates;
  for (auto context : {StreamingContextStates::File, StreamingContextStates::Persistence,
                       StreamingContextStates::Clone, StreamingContextStates::Other}) {
    EXPECT_NE(Profile::PlayerProfile::Selector().GetSurrogate<engine::Color>(context), nullptr);
  }
  EXPECT_EQ(Profile::PlayerProfile::Selector().GetSurrogate<float>(), nullptr);
}

}  // namespace
