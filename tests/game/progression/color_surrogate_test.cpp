#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/serialization/nrbf_reader.h"
#include "engine/serialization/nrbf_writer.h"
#include "game/progression/color_surrogate.h"
#include "game/progression/detail/profile_state.h"
#include "tests/game/progression/fresh_profile.h"

namespace {

namespace es = engine::serialization;
using Profile::ColorSS;

constexpr std::int32_t kLibrary = 2;

// A stream of colours: the first writes the layout, the others refer to it.
std::vector<std::uint8_t> ColourStream(const ColorSS& surrogate,
                                       const std::vector<engine::Color>& colours) {
  std::vector<std::uint8_t> out;
  es::NrbfWriter w(out);
  w.Header();
  w.Library(kLibrary, "Spellpath");
  for (std::size_t i = 0; i < colours.size(); ++i) {
    const auto id = static_cast<std::int32_t>(i + 1);
    surrogate.Write(w, id, kLibrary, i == 0 ? std::nullopt : std::optional<std::int32_t>(1),
                    colours[i]);
  }
  w.MessageEnd();
  return out;
}

TEST(ColorSurrogate, TheProfilesSerializerCarriesColoursThroughTheStreamBitForBit) {
  testing_support::FreshProfile profile;  // start-up registers the surrogate
  const ColorSS* surrogate = Profile::detail::State().Bf.SurrogateSelector().ColorSurrogate();
  ASSERT_NE(surrogate, nullptr);
  const std::vector<engine::Color> colours = {
      {1.0f, 1.0f, 1.0f, 1.0f},
      {0.1f, 0.25f, 1.0f / 3.0f, 0.5f},
      {-0.0f, std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::max(), 2.0f},
  };
  const std::vector<std::uint8_t> bytes = ColourStream(*surrogate, colours);
  es::Result<es::Graph> graph = es::ReadNrbf(bytes);
  ASSERT_TRUE(graph) << graph.Failure().ToString();
  for (std::size_t i = 0; i < colours.size(); ++i) {
    const es::Object* record = graph.Value().Find(static_cast<std::int32_t>(i + 1));
    ASSERT_NE(record, nullptr);
    es::Result<engine::Color> back = surrogate->Read(graph.Value(), *record);
    ASSERT_TRUE(back) << back.Failure().ToString();
    EXPECT_EQ(back.Value(), colours[i]) << "colour " << i;
    EXPECT_EQ(std::signbit(back.Value().r), std::signbit(colours[i].r)) << "colour " << i;
  }
}

TEST(ColorSurrogate, ARecordThatIsNoColourIsAnErrorNamingWhatDoesNotFit) {
  constexpr es::MemberLayout kIntAlpha[] = {
      {"r", es::BinaryType::Primitive, es::PrimitiveType::Single},
      {"g", es::BinaryType::Primitive, es::PrimitiveType::Single},
      {"b", es::BinaryType::Primitive, es::PrimitiveType::Single},
      {"a", es::BinaryType::Primitive, es::PrimitiveType::Int32}};
  constexpr es::MemberLayout kTwo[] = {{"r", es::BinaryType::Primitive, es::PrimitiveType::Single},
                                       {"g", es::BinaryType::Primitive, es::PrimitiveType::Single}};
  struct Case {
    const char* what;
    es::ClassLayout layout;
    const char* error;
  };
  const Case cases[] = {
      {"an integer alpha", {ColorSS::kClassName, kIntAlpha}, "member 3 is not the single \"a\""},
      {"two channels", {ColorSS::kClassName, kTwo}, "this one has 2"},
      {"another class", {"Game.Tint", kTwo}, "not \"Game.Tint\""},
  };
  for (const Case& c : cases) {
    std::vector<std::uint8_t> bytes;
    es::NrbfWriter w(bytes);
    w.Header();
    w.Library(kLibrary, "Spellpath");
    w.ClassWithMembersAndTypes(1, c.layout, kLibrary);
    for (const es::MemberLayout& member : c.layout.members) {
      if (member.primitive == es::PrimitiveType::Int32) {
        w.Int32(1);
      } else {
        w.Single(0.5f);
      }
    }
    w.MessageEnd();
    es::Result<es::Graph> graph = es::ReadNrbf(bytes);
    ASSERT_TRUE(graph) << c.what << ": " << graph.Failure().ToString();
    es::Result<engine::Color> read = ColorSS().Read(graph.Value(), graph.Value().Root());
    ASSERT_FALSE(read) << c.what;
    EXPECT_NE(read.Failure().message.find(c.error), std::string::npos)
        << c.what << ": " << read.Failure().ToString();
  }
}

}  // namespace
