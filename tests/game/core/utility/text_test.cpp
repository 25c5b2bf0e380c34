/*
 * Checks text formatting, logging, a shared text builder, string and number helpers, list clean-up
 * and random ids. Most tests feed literal inputs to a static helper and compare the result, with
 * emphasis on empty input, extreme integers and letters longer than one byte. The builder and the
 * random generator keep state between calls, so the order of calls matters in their tests.
 */
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "game/core/utility/c.h"
#include "game/core/utility/core_ext.h"
#include "game/core/utility/random_id_generator.h"
#include "game/core/utility/sb.h"
#include "game/core/utility/string_extensions.h"
#include "game/core/utility/text_format.h"

namespace {

using Utility::CoreExt;

TEST(TextFormat, FillsNumberedPlaceholders) {
  EXPECT_EQ(Utility::TextFormat("LEVEL {0}", 3), "LEVEL 3");
  EXPECT_EQ(Utility::TextFormat("{1} of {0}, {1}", "ten", 4), "4 of ten, 4");
  EXPECT_EQ(Utility::TextFormat("{0}|{1}|{2}|{3}", 0.5f, true, 'x', std::string("s")),
            "0.5|true|x|s");
  // Doubled braces stand for literal ones, so the first group is not filled.
  EXPECT_EQ(Utility::TextFormat("{{0}} {0}", -7), "{0} -7");
}

TEST(TextFormat, KeepsWhatItCannotFillAsWritten) {
  // Each pattern comes back unchanged: an index with no argument, a name, an empty or negative
  // index, an unclosed or stray brace, and a space inside the braces.
  for (const char* pattern : {"{1}", "{x}", "{}", "{-1}", "{0", "a { b", "} c", "{0 }"})
    EXPECT_EQ(Utility::TextFormat(pattern, "only"), pattern);
  EXPECT_EQ(Utility::TextFormat("{0}{9}", 1), "1{9}");
}

TEST(C, WritesToTheEngineLogAtItsLevels) {
  engine::ScopedLogCapture log;
  Utility::C::Log("plain");
  Utility::C::LogFormat("Coins: {0}", 250);
  Utility::C::Warning("careful");
  Utility::C::Error("broken");
  // Must hold before the entries are read by index.
  ASSERT_EQ(log.Entries().size(), 4u);
  EXPECT_EQ(log.Entries()[0].level, engine::LogLevel::Info);
  EXPECT_EQ(log.Entries()[1].message, "Coins: 250");
  EXPECT_EQ(log.Entries()[2].level, engine::LogLevel::Warning);
  EXPECT_EQ(log.Entries()[3].level, engine::LogLevel::Error);
}

TEST(SB, BuildsOneTextAtATime) {
  Utility::SB::AppendNew("Level ", 12);
  Utility::SB::Append(" / ", std::int64_t{40});
  EXPECT_EQ(Utility::SB::GetString(), "Level 12 / 40");
  // Returns the text and empties the builder in one call, as the next line confirms.
  EXPECT_EQ(Utility::SB::ToStringClear(), "Level 12 / 40");
  EXPECT_EQ(Utility::SB::GetString(), "");
  Utility::SB::Append("left over");
  // Drops whatever an earlier user left behind, which a plain Append would have kept.
  Utility::SB::AppendNew("fresh");
  EXPECT_EQ(Utility::SB::GetString(), "fresh");
  Utility::SB::Clear();
  EXPECT_EQ(Utility::SB::GetString(), "");
}

TEST(CoreExt, FirstLetterCase) {
  EXPECT_EQ(CoreExt::FirstLetterToUpper("fireHand"), "FireHand");
  EXPECT_EQ(CoreExt::FirstLetterToLower("FireHand"), "fireHand");
  EXPECT_EQ(CoreExt::FirstLetterToUpper(""), "");
  EXPECT_EQ(CoreExt::FirstLetterToUpper("9lives"), "9lives");
  // The bytes c3 a9 are one accented letter in UTF-8. Only ASCII letters change case; altering the
  // first byte alone would break the character.
  EXPECT_EQ(CoreExt::FirstLetterToUpper("\xc3\xa9t\xc3\xa9"), "\xc3\xa9t\xc3\xa9");
}

TEST(CoreExt, TruncateTextKeepsWholeCharacters) {
  EXPECT_EQ(CoreExt::Truncate("Leaderboard", 6), "Leader");
  EXPECT_EQ(CoreExt::Truncate("short", 10), "short");
  EXPECT_EQ(CoreExt::Truncate("abc", 0), "");
  // The length counts characters, not bytes: the three letters kept here take 2 + 1 + 2 = 5 bytes.
  EXPECT_EQ(CoreExt::Truncate("\xc3\xa9t\xc3\xa9!", 3), "\xc3\xa9t\xc3\xa9") << "3 of 4 letters";
}

TEST(CoreExt, TruncateNumbersTowardZero) {
  EXPECT_FLOAT_EQ(CoreExt::Truncate(2.679f, 2), 2.67f);
  // Cutting toward zero gives -2.6, where rounding down would give -2.7.
  EXPECT_FLOAT_EQ(CoreExt::Truncate(-2.679f, 1), -2.6f);
  EXPECT_FLOAT_EQ(CoreExt::Truncate(2.5f, 0), 2.0f);
  // Guards against the scaled value landing just below 3 and being cut to 0.2.
  EXPECT_FLOAT_EQ(CoreExt::Truncate(0.3f, 1), 0.3f) << "a value that is already short stays";
}

TEST(CoreExt, LettersAndEmptiness) {
  EXPECT_TRUE(CoreExt::IsAllLetters("Gidrant"));
  EXPECT_FALSE(CoreExt::IsAllLetters("Player 2"));
  EXPECT_FALSE(CoreExt::IsAllLetters("\xc3\xa9"));
  // Empty text has no character that fails the check, so it passes.
  EXPECT_TRUE(CoreExt::IsAllLetters(""));
  EXPECT_TRUE(CoreExt::NullEmpty(""));
  EXPECT_FALSE(CoreExt::NullEmpty(" "));
}

// Letters and the underscore join a word, so "mycoin" and "coin_x" stay as they are, while a full
// stop or a tag's closing bracket ends one. Text inside a sprite tag is left alone, even when the
// tag is never closed.
TEST(CoreExt, ReplaceWholeWordSkipsPartsOfWordsAndSpriteTags) {
  struct Case {
    const char* text;
    const char* expected;
  };
  for (const Case& c : {
           Case{"coin coins coin.", "COIN coins COIN."},
           Case{"Get a coin <sprite name=coin> coin", "Get a COIN <sprite name=coin> COIN"},
           Case{"<sprite=coin>coin", "<sprite=coin>COIN"},
           Case{"mycoin coin_x coin", "mycoin coin_x COIN"},
           Case{"<sprite name=coin", "<sprite name=coin"},
           Case{"no match", "no match"},
       }) {
    EXPECT_EQ(CoreExt::ReplaceWholeWord(c.text, "coin", "COIN"), c.expected) << c.text;
  }
  // An empty search word leaves the text as it is instead of matching at every position.
  EXPECT_EQ(CoreExt::ReplaceWholeWord("a b", "", "x"), "a b");
}

TEST(CoreExt, RightPartOfPathStartsAtTheFolder) {
  EXPECT_EQ(CoreExt::GetRightPartOfPath("assets/audio/sfx/hit.json", "audio"),
            "audio/sfx/hit.json");
  EXPECT_EQ(CoreExt::GetRightPartOfPath("assets/audio", "assets"), "assets/audio");
  EXPECT_EQ(CoreExt::GetRightPartOfPath("assets/audio", "audio"), "audio");
  EXPECT_EQ(CoreExt::GetRightPartOfPath("assets/audiobook/x", "audio"), std::nullopt)
      << "whole folder names only";
  EXPECT_EQ(CoreExt::GetRightPartOfPath("", "audio"), std::nullopt);
}

// The first number fills the low 32 bits and the second the high ones. A negative first number
// must not spread its sign into the upper half, which the pair -1, -1 and the INT_MIN case would
// reveal.
TEST(CoreExt, PackedPairsComeBackWhole) {
  EXPECT_EQ(CoreExt::PackWith(1, 0), 1);
  EXPECT_EQ(CoreExt::PackWith(0, 1), std::int64_t{1} << 32);
  for (const auto& [a, b] : {std::pair{7, -3}, std::pair{-1, -1}, std::pair{INT_MIN, INT_MAX}})
    EXPECT_EQ(CoreExt::Unpack(CoreExt::PackWith(a, b)), std::pair(a, b));
}

// Rounds down and not toward zero, so -3 gives -10. INT_MIN is the exception: the ten below it,
// -2147483650, does not fit in an int, so the result is the nearest one above.
TEST(CoreExt, FloorToTen) {
  for (const auto& [value, floored] :
       {std::pair{47, 40}, std::pair{40, 40}, std::pair{0, 0}, std::pair{9, 0}, std::pair{-3, -10},
        std::pair{-10, -10}, std::pair{INT_MAX, 2147483640}, std::pair{INT_MIN, -2147483640}}) {
    EXPECT_EQ(CoreExt::FloorToTen(value), floored) << value;
  }
}

class Mark : public engine::Component {};

TEST(CoreExt, ListCleanUp) {
  std::vector<int> values{3, 1, 3, 2, 1, 3};
  CoreExt::RemoveDuplicates(values);
  // The first occurrence of each value stays, in the original order.
  EXPECT_EQ(values, (std::vector{3, 1, 2}));

  engine::World world;
  engine::GameObject& gone = world.MainScene().CreateObject("Gone");
  Mark& kept = world.MainScene().CreateObject("Kept").AddComponent<Mark>();
  // One reference that is about to lose its target, one that never had any, and one that stays
  // valid.
  std::vector<engine::Ref<Mark>> marks{gone.AddComponent<Mark>(), {}, kept};
  engine::Destroy(gone);
  // Destruction is carried out by the step; without it the first reference would still have its
  // target.
  world.Step(0.01f);
  CoreExt::RemoveNullEntries(marks);
  ASSERT_EQ(marks.size(), 1u);
  EXPECT_EQ(marks[0].Get(), &kept);
}

TEST(StringExtensions, BufferSplitKeepsEmptyPartsAndReusesTheList) {
  struct Case {
    const char* text;
    std::vector<std::string_view> parts;
  };
  // Starts with an old entry to show that each split replaces the list's contents.
  std::vector<std::string_view> list{"stale"};
  // Empty text still makes one empty part, and a separator at either end adds an empty part there.
  for (const Case& c : {Case{"a,,b", {"a", "", "b"}}, Case{"", {""}}, Case{",x,", {"", "x", ""}},
                        Case{"one", {"one"}}}) {
    Utility::StringExtensions::BufferSplit(c.text, ',', list);
    EXPECT_EQ(list, c.parts) << c.text;
  }
  // Room is made before the address is taken, so four parts fit without a reallocation that would
  // change it.
  list.reserve(8);
  const auto* storage = list.data();
  Utility::StringExtensions::BufferSplit("1,2,3,4", ',', list);
  EXPECT_EQ(list.data(), storage) << "the caller's list is filled in place";
}

TEST(RandomIdGenerator, DrawsFromLettersAndDigits) {
  engine::Random::InitState(5);
  // With 36 symbols, 2000 draws give each about 55 turns, so a missing first or last symbol points
  // to a range that is off by one.
  const std::string id = Utility::RandomIdGenerator::Generate(2000);
  ASSERT_EQ(id.size(), 2000u);
  EXPECT_EQ(id.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"), std::string::npos);
  EXPECT_NE(id.find('A'), std::string::npos);
  EXPECT_NE(id.find('9'), std::string::npos) << "both ends of the symbols are drawn";
  EXPECT_EQ(Utility::RandomIdGenerator::Generate(0), "");
  EXPECT_EQ(Utility::RandomIdGenerator::Generate(-3), "");
  // The same state must be set again, because the draws above moved the generator on.
  engine::Random::InitState(5);
  EXPECT_EQ(Utility::RandomIdGenerator::Generate(2000), id) << "the game's seed decides";
}

}  // namespace
