#include "engine/serialization/nrbf_reader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/serialization/nrbf_writer.h"

namespace {

using engine::serialization::BinaryType;
using engine::serialization::ClassLayout;
using engine::serialization::Graph;
using engine::serialization::MemberLayout;
using engine::serialization::NrbfWriter;
using engine::serialization::ObjectKind;
using engine::serialization::PrimitiveType;
using engine::serialization::ReadNrbf;
using Bytes = std::vector<std::uint8_t>;

Bytes ReadFile(const std::string& name) {
  std::ifstream file(std::string(SPELLPATH_TEST_DATA) + "/profile/" + name, std::ios::binary);
  // Not fatal: a file that cannot be opened marks the test as failed and comes back as an empty
  // vector.
  EXPECT_TRUE(file) << name;
  return Bytes(std::istreambuf_iterator<char>(file), {});
}

// A small stream: root class "Game.Box" (library 2) with an Int32, a bool, a string and a
// member of class type that refers to a second object written after it.
constexpr MemberLayout kBoxMembers[] = {
    {"Count", BinaryType::Primitive, PrimitiveType::Int32},
    {"Open", BinaryType::Primitive, PrimitiveType::Boolean},
    {"Label", BinaryType::String},
    {"Lid", BinaryType::Class, PrimitiveType::None, "Game.Box", 2},
};
constexpr ClassLayout kBox{"Game.Box", kBoxMembers};

// Writes two boxes that share one string. Ids are 1 for the root, 3 for its label and 4 for the
// second box; 2 is the library. The second box names object 1 as the source of its layout, so its
// member names and types are not written again.
Bytes BoxStream() {
  Bytes out;
  NrbfWriter w(out);
  w.Header();
  w.Library(2, "Game, Version=1.0.0.0");
  w.ClassWithMembersAndTypes(1, kBox, 2);
  w.Int32(7);
  w.Bool(true);
  w.String(3, "top");
  // Object 4 has not been written yet, so the reader can resolve this only once the rest has been
  // read.
  w.Reference(4);
  w.ClassWithId(4, 1);
  w.Int32(-1);
  w.Bool(false);
  // Refers back to the root's label instead of writing "top" again, which the sharing check relies
  // on.
  w.Reference(3);
  w.Null();
  w.MessageEnd();
  return out;
}

TEST(NrbfReader, ReadsClassesStringsAndForwardReferences) {
  Bytes bytes = BoxStream();
  auto result = ReadNrbf(bytes);
  ASSERT_TRUE(result) << result.Detail().ToString();
  const Graph& graph = result.Value();
  const auto& root = graph.Root();
  EXPECT_EQ(graph.ClassOf(root).name, "Game.Box");
  EXPECT_EQ(graph.LibraryName(graph.ClassOf(root).libraryId), "Game, Version=1.0.0.0");
  auto values = graph.Values(root);
  ASSERT_EQ(values.size(), 4u);
  EXPECT_EQ(values[0].Int(), 7);
  EXPECT_TRUE(values[1].Bool());
  EXPECT_EQ(graph.Find(values[2].ReferenceId())->text, "top");
  const auto* lid = graph.Find(values[3].ReferenceId());
  ASSERT_NE(lid, nullptr);
  EXPECT_EQ(graph.Values(*lid)[0].Int(), -1);
  EXPECT_EQ(graph.Values(*lid)[2].ReferenceId(), 3) << "the lid shares the root's string";
  EXPECT_TRUE(graph.Values(*lid)[3].IsNull());
}

TEST(NrbfReader, ReadsEveryReferenceFile) {
  for (const char* name :
       {"new.dat", "midgame.dat", "full.dat", "empty_collections.dat", "shared_strings.dat",
        "first_set_empty.dat", "second_set_empty.dat", "midgame_other_library.dat"}) {
    Bytes bytes = ReadFile(name);
    auto result = ReadNrbf(bytes);
    ASSERT_TRUE(result) << name << ": " << result.Detail().ToString();
    const Graph& graph = result.Value();
    EXPECT_EQ(graph.ClassOf(graph.Root()).name, "Profile.PlayerData") << name;
    EXPECT_EQ(graph.Values(graph.Root()).size(), 26u) << name;
  }
}

TEST(NrbfReader, ExpandsRunsOfNullsInArrays) {
  Bytes out;
  NrbfWriter w(out);
  w.Header();
  w.ArraySingleString(1, 300);
  w.String(2, "a");
  out.push_back(13);  // 256-form run
  out.push_back(200);
  out.push_back(14);  // long form run
  for (std::uint8_t b : {std::uint8_t{98}, std::uint8_t{0}, std::uint8_t{0}, std::uint8_t{0}})
    out.push_back(b);
  w.Reference(2);
  w.MessageEnd();
  auto result = ReadNrbf(out);
  ASSERT_TRUE(result) << result.Detail().ToString();
  auto values = result.Value().Values(result.Value().Root());
  ASSERT_EQ(values.size(), 300u);
  EXPECT_TRUE(values[0].IsReference());
  EXPECT_TRUE(values[1].IsNull());
  EXPECT_TRUE(values[298].IsNull());
  EXPECT_EQ(values[299].ReferenceId(), 2);
}

TEST(NrbfReader, EveryTruncationIsAnErrorAtTheEnd) {
  Bytes whole = ReadFile("full.dat");
  for (std::size_t length = 0; length < whole.size(); ++length) {
    Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
    auto result = ReadNrbf(cut);
    ASSERT_FALSE(result) << "prefix of " << length << " bytes was accepted";
    EXPECT_LE(result.Detail().offset, length);
  }
}

// One way to damage BoxStream(): the bytes to write over it, then the message part and the offset
// the reader must report.
struct BadStream {
  const char* what;
  std::size_t at;  // byte to overwrite
  std::vector<std::uint8_t> bytes;
  const char* message;
  // Need not equal the patched position. A bad reference target at 121 is reported at 120, where
  // its record starts.
  std::size_t offset;
};

// Offsets in BoxStream(): library 17, root class record 44 (member count 58, member kinds 83,
// their details 87, library 102), values from 106 (bool 110, string 111, reference 120), the
// second box 125.
TEST(NrbfReader, RejectsUnsoundStreamsWithTheOffsetAtFault) {
  const BadStream cases[] = {
      {"header", 5, {0xFE}, "header differs from the standard one", 5},
      {"bool byte", 110, {2}, "bool byte is 2, not 0 or 1", 110},
      {"record type", 111, {0x42}, "unknown record type 66", 111},
      {"member type", 84, {9}, "unknown member type 9", 84},
      {"string length", 116, {0x7F}, "stream ends early", 117},
      {"reference target", 121, {9}, "reference to object 9, which is not in the stream", 120},
      {"metadata", 130, {5}, "refers to metadata of object 5", 125},
      {"duplicate id", 126, {1}, "two objects with id 1", 125},
      {"library", 98, {6}, "refers to library 6, which is not declared", 89},
      {"member count", 58, {0xFF, 0xFF, 0xFF, 0x7F}, "member count of 2147483647", 44},
      {"primitive type", 87, {4}, "unknown primitive type 4", 87},
      {"string kind", 111, {1}, "a class record where a String value belongs", 111},
      // Found by fuzzing: metadata id 0 before any class record once read a class that was not.
      {"metadata 0 first", 44, {1, 1, 0, 0, 0, 0, 0, 0, 0}, "refers to metadata of object 0", 44},
  };
  for (const BadStream& c : cases) {
    Bytes bytes = BoxStream();
    std::copy(c.bytes.begin(), c.bytes.end(), bytes.begin() + static_cast<std::ptrdiff_t>(c.at));
    auto result = ReadNrbf(bytes);
    ASSERT_FALSE(result) << c.what;
    EXPECT_NE(result.Detail().message.find(c.message), std::string::npos)
        << c.what << ": " << result.Detail().ToString();
    EXPECT_EQ(result.Detail().offset, c.offset) << c.what << ": " << result.Detail().ToString();
  }
}

TEST(NrbfReader, RejectsWhatNoSoundStreamHolds) {
  Bytes trailing = BoxStream();
  trailing.push_back(0);
  EXPECT_NE(ReadNrbf(trailing).Detail().message.find("1 bytes follow the message end"),
            std::string::npos);

  Bytes unended = BoxStream();
  unended.pop_back();
  EXPECT_NE(ReadNrbf(unended).Detail().message.find("without a message end"), std::string::npos);

  Bytes badText = BoxStream();
  badText[117] = 0xC0;  // "top" -> overlong lead byte
  EXPECT_NE(ReadNrbf(badText).Detail().message.find("not valid UTF-8"), std::string::npos);

  Bytes out;
  NrbfWriter w(out);
  w.Header();
  w.ArraySingleString(1, 2);
  out.push_back(13);
  out.push_back(3);
  w.MessageEnd();
  EXPECT_NE(ReadNrbf(out).Detail().message.find("run of 3 nulls does not fit the 2"),
            std::string::npos);
}

TEST(NrbfReader, AllowsOnlyListedClasses) {
  Bytes bytes = BoxStream();
  engine::serialization::ReadLimits limits;
  limits.allowClass = [](std::string_view name) { return name == "Game.Crate"; };
  auto result = ReadNrbf(bytes, limits);
  ASSERT_FALSE(result);
  EXPECT_EQ(result.Detail().ToString(), "class \"Game.Box\" is not allowed here at offset 44");
}

TEST(NrbfReader, BoundsNestingAndSizes) {
  // Each box holds the next inline: deeper than the limit.
  Bytes out;
  NrbfWriter w(out);
  w.Header();
  w.Library(2, "Game");
  constexpr int kBoxes = 40;
  for (int i = 0; i < kBoxes; ++i) {
    if (i == 0) {
      w.ClassWithMembersAndTypes(1, kBox, 2);
    } else {
      w.ClassWithId(i + 1, 1);
    }
    w.Int32(i);
    w.Bool(false);
    w.Null();
  }
  w.Null();
  w.MessageEnd();
  auto deep = ReadNrbf(out);
  ASSERT_FALSE(deep);
  EXPECT_NE(deep.Detail().message.find("nest deeper than 16"), std::string::npos);

  Bytes array;
  NrbfWriter a(array);
  a.Header();
  a.ArraySingleString(1, 1 << 30);
  a.MessageEnd();
  EXPECT_NE(ReadNrbf(array).Detail().message.find("array length 1073741824 is out of range"),
            std::string::npos);

  Bytes run;
  NrbfWriter r(run);
  r.Header();
  r.ArraySingleString(1, 1 << 20);
  run.push_back(14);
  for (std::uint8_t b : {std::uint8_t{0}, std::uint8_t{0}, std::uint8_t{16}, std::uint8_t{0}})
    run.push_back(b);
  r.MessageEnd();
  EXPECT_NE(ReadNrbf(run).Detail().message.find("more values than a stream of this size"),
            std::string::npos);
}

}  // namespace
