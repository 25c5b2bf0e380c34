#include "game/progression/player_data_format.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "engine/serialization/nrbf_reader.h"
#include "engine/serialization/nrbf_writer.h"
#include "game/progression/detail/graph_mapping.h"
#include "game/progression/detail/profile_checks.h"
#include "game/progression/detail/profile_stream.h"
#include "tests/game/progression/profile_samples.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using Profile::PlayerData;

// A library name other than the usual one: files carrying it are read like the rest, and the
// serializer must write whichever name it is given.
constexpr std::string_view kOtherLibrary =
    "ProfileRecords, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

struct ReferenceCase {
  const char* file;
  // A function rather than a record, so each use builds a new sample and the table holds no
  // profile data.
  std::function<PlayerData()> record;
  std::string_view library;
  bool sameBytes;  // the serializer shared non-empty strings by instance, which we do not
};

const ReferenceCase kReferenceCases[] = {
    {"new.dat", [] { return PlayerData{}; }, Profile::kLibraryName, true},
    {"midgame.dat", ProfileSamples::MidGame, Profile::kLibraryName, true},
    {"full.dat", ProfileSamples::Full, Profile::kLibraryName, true},
    {"empty_collections.dat", ProfileSamples::EmptyCollections, Profile::kLibraryName, true},
    {"shared_strings.dat", ProfileSamples::SharedStrings, Profile::kLibraryName, false},
    {"first_set_empty.dat", [] { return ProfileSamples::OneSetEmpty(true); }, Profile::kLibraryName,
     true},
    {"second_set_empty.dat", [] { return ProfileSamples::OneSetEmpty(false); },
     Profile::kLibraryName, true},
    {"midgame_other_library.dat", ProfileSamples::MidGame, kOtherLibrary, true},
};

TEST(PlayerDataFormat, ReadsEveryReferenceFile) {
  for (const ReferenceCase& c : kReferenceCases) {
    Bytes bytes = ProfileSamples::ReadReferenceFile(c.file);
    auto result = Profile::DeserializePlayerData(bytes);
    ASSERT_TRUE(result) << c.file << ": " << result.Detail().ToString();
    EXPECT_TRUE(result.Value() == c.record()) << c.file;
  }
}

TEST(PlayerDataFormat, WritesTheStandardSerializersBytes) {
  for (const ReferenceCase& c : kReferenceCases) {
    if (!c.sameBytes) continue;
    Bytes written;
    Profile::PlayerDataSerializer(c.library).Serialize(c.record(), written);
    Bytes expected = ProfileSamples::ReadReferenceFile(c.file);
    // Sizes are compared first and the test stops if they differ: `std::mismatch` takes no end for
    // the expected bytes and would run past a shorter file.
    ASSERT_EQ(written.size(), expected.size()) << c.file;
    auto mismatch = std::mismatch(written.begin(), written.end(), expected.begin());
    EXPECT_TRUE(mismatch.first == written.end())
        << c.file << " differs first at offset " << (mismatch.first - written.begin());
  }
}

// Files as the standard serializer writes them are mapped while they are read; that must give
// what the general reader and the mapping of its graph give.
TEST(PlayerDataFormat, ReferenceFilesAreMappedWhileReadAsTheGeneralReaderMapsThem) {
  const auto limits = Profile::detail::ProfileLimits();
  // The same tables serve file after file, so leftovers from one file would show up in the next
  // comparison.
  Profile::detail::StreamTables stream;
  Profile::detail::MappingTables tables;
  for (const ReferenceCase& c : kReferenceCases) {
    Bytes bytes = ProfileSamples::ReadReferenceFile(c.file);
    auto fast = Profile::detail::ReadInStreamOrder(bytes, limits, stream);
    // Without this check a quick path that always gave up would go unnoticed, since a normal read
    // falls back to the general one.
    ASSERT_TRUE(fast) << c.file << " was left to the general reader";
    auto graph = engine::serialization::ReadNrbf(bytes, limits);
    ASSERT_TRUE(graph) << c.file;
    auto mapped = Profile::detail::MapGraph(graph.Value(), tables);
    ASSERT_TRUE(mapped) << c.file;
    EXPECT_TRUE(*fast == mapped.Value()) << c.file;
  }
}

// A sound stream in another order than the serializer's is left to the general reader.
TEST(PlayerDataFormat, ReadsOtherRecordOrdersThroughTheGeneralReader) {
  Bytes bytes = ProfileSamples::ReadReferenceFile("midgame.dat");
  // A string record that nothing refers to, id 9999, just before the message end.
  const std::uint8_t unreferenced[] = {6, 0x0F, 0x27, 0, 0, 1, 'x'};
  bytes.insert(bytes.end() - 1, std::begin(unreferenced), std::end(unreferenced));
  Profile::detail::StreamTables stream;
  EXPECT_FALSE(Profile::detail::ReadInStreamOrder(bytes, Profile::detail::ProfileLimits(), stream));
  auto record = Profile::DeserializePlayerData(bytes);
  ASSERT_TRUE(record) << record.Detail().ToString();
  EXPECT_TRUE(record.Value() == ProfileSamples::MidGame());
}

TEST(PlayerDataFormat, RoundTripsSharedStringsAsCopies) {
  PlayerData shared = ProfileSamples::SharedStrings();
  auto back = Profile::DeserializePlayerData(Profile::SerializePlayerData(shared));
  ASSERT_TRUE(back) << back.Detail().ToString();
  EXPECT_TRUE(back.Value() == shared);
}

// Finds `text` in the bytes, for patching a reference file in place.
std::size_t Find(const Bytes& bytes, std::string_view text, std::size_t from = 0) {
  // Returns the first match at or after `from`, which lets a case pass over earlier copies of the
  // same text. A text that isn't found fails the test and gives the size of the bytes.
  auto it = std::search(bytes.begin() + static_cast<std::ptrdiff_t>(from), bytes.end(),
                        text.begin(), text.end());
  EXPECT_NE(it, bytes.end()) << text;
  return static_cast<std::size_t>(it - bytes.begin());
}

void PutInt32(Bytes& bytes, std::size_t at, std::int32_t value) {
  // Copied bytewise because offsets in the stream need not be aligned. The bytes keep the host's
  // order, which equals the stream's on a little-endian machine. Four bytes have to exist from
  // `at` on.
  std::memcpy(bytes.data() + at, &value, sizeof(value));
}

// The offset of member `index` of the first object whose class name contains `className`.
std::size_t MemberOffset(const Bytes& bytes, std::string_view className, std::size_t index) {
  // Needs bytes that still parse, so offsets have to be taken before the damage is done.
  auto graph = engine::serialization::ReadNrbf(bytes);
  EXPECT_TRUE(graph);
  for (const auto& object : graph.Value().Objects()) {
    if (object.kind == engine::serialization::ObjectKind::Class &&
        graph.Value().ClassOf(object).name.find(className) != std::string_view::npos) {
      // This is where the member's value starts. For a plain integer that is the number itself;
      // for a reference it is the record kind, so callers add 1 to reach the id.
      return graph.Value().Values(object)[index].offset;
    }
  }
  ADD_FAILURE() << className;
  return 0;
}

struct Damage {
  const char* what;
  const char* file;
  std::function<void(Bytes&)> damage;
  // Only a part of the failure's message, as the test searches for it instead of comparing the
  // whole.
  const char* message;
};

TEST(PlayerDataFormat, RejectsRecordsOfAnotherShape) {
  const Damage cases[] = {
      {"misnamed member", "midgame.dat", [](Bytes& b) { b[Find(b, "Killings") + 7] = 'x'; },
       "Profile.PlayerData member 10 is \"Killingx\", expected \"Killings\""},
      {"member type", "midgame.dat",
       [](Bytes& b) {
         // The root's 26 member kinds follow its last member name, then one primitive code for
         // each of its first ten members: VibroDisabled's Boolean becomes a Byte.
         b[Find(b, "FreeCombinationUsed") + 19 + 26 + 10] = 2;
       },
       "Profile.PlayerData.VibroDisabled is recorded as Byte, expected Boolean"},
      {"unknown class", "midgame.dat",
       [](Bytes& b) { b[Find(b, "Profile.PlayerData") + 17] = 'b'; },
       "class \"Profile.PlayerDatb\" is not allowed here"},
      {"negative size", "midgame.dat",
       [](Bytes& b) { PutInt32(b, MemberOffset(b, "[[Data.Skins.SkinData,", 1), -1); },
       "SkinDatas._size -1 is out of range for 64 items"},
      {"size past the items", "midgame.dat",
       [](Bytes& b) { PutInt32(b, MemberOffset(b, "[[Data.Skins.SkinData,", 1), 65); },
       "SkinDatas._size 65 is out of range for 64 items"},
      {"repeated id", "midgame.dat", [](Bytes& b) { b[Find(b, "Hand01", 2000) + 5] = '0'; },
       "UnlockedHandsIds holds \"Hand00\" twice"},
      {"cycle", "midgame.dat",
       [](Bytes& b) { PutInt32(b, MemberOffset(b, "Profile.PlayerData", 20) + 1, 1); },
       "SkinDatas refers back to object 1, which contains it: a cycle"},
      {"wrong object", "shared_strings.dat",
       [](Bytes& b) { PutInt32(b, MemberOffset(b, "Profile.PlayerData", 16) + 1, 5); },
       "SelectedLeftHandId refers to a class record, expected a string"},
      // The first skin's Unlocked follows its inline id string.
      {"bool in a list item", "midgame.dat", [](Bytes& b) { b[Find(b, "Skin00") + 6] = 2; },
       "bool byte is 2, not 0 or 1"},
      {"trailing byte", "midgame.dat", [](Bytes& b) { b.push_back(0); },
       "1 bytes follow the message end record"},
  };
  for (const Damage& c : cases) {
    Bytes bytes = ProfileSamples::ReadReferenceFile(c.file);
    c.damage(bytes);
    auto result = Profile::DeserializePlayerData(bytes);
    ASSERT_FALSE(result) << c.what;
    EXPECT_NE(result.Detail().message.find(c.message), std::string::npos)
        << c.what << ": " << result.Detail().ToString();
  }
}

// Every prefix of a file is refused, by the path that maps while reading as by the general one.
TEST(PlayerDataFormat, RefusesEveryPrefixOfAFile) {
  Bytes whole = ProfileSamples::ReadReferenceFile("full.dat");
  Profile::PlayerDataReader reader;
  // Starts with no bytes at all and stops one byte short of the whole file, which is the one
  // length that must be accepted. A single reader takes each prefix in turn, so a refused read
  // must not help the next one along.
  for (std::size_t length = 0; length < whole.size(); ++length) {
    Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
    ASSERT_FALSE(reader.Read(cut)) << "a prefix of " << length << " bytes was read";
  }
}

// A reader kept between reads reads each file afresh, whatever it read before.
TEST(PlayerDataFormat, AKeptReaderReadsEachFileAfresh) {
  Bytes damaged = ProfileSamples::ReadReferenceFile("midgame.dat");
  damaged[Find(damaged, "Killings") + 7] = 'x';
  Profile::PlayerDataReader reader;
  for (int round = 0; round < 2; ++round) {
    for (const ReferenceCase& c : kReferenceCases) {
      auto result = reader.Read(ProfileSamples::ReadReferenceFile(c.file));
      ASSERT_TRUE(result) << c.file << ": " << result.Detail().ToString();
      EXPECT_TRUE(result.Value() == c.record()) << c.file;
      EXPECT_FALSE(reader.Read(damaged)) << "after " << c.file;
    }
  }
}

TEST(PlayerDataFormat, RejectsARootOfAnotherTypeOrSize) {
  using engine::serialization::BinaryType;
  using engine::serialization::MemberLayout;
  using engine::serialization::PrimitiveType;
  constexpr MemberLayout one[] = {{"Version", BinaryType::Primitive, PrimitiveType::Int32}};
  for (std::string_view root : {"Data.Levels.LevelTrackData", "Profile.PlayerData"}) {
    Bytes out;
    engine::serialization::NrbfWriter w(out);
    w.Header();
    w.Library(2, "Anything");
    w.ClassWithMembersAndTypes(1, {root, one}, 2);
    w.Int32(1);
    w.MessageEnd();
    auto result = Profile::DeserializePlayerData(out);
    ASSERT_FALSE(result);
    EXPECT_EQ(result.Detail().ToString(),
              root == "Profile.PlayerData"
                  ? "Profile.PlayerData has 1 members, expected 26 at offset 31"
                  : "the root object is not a Profile.PlayerData at offset 31");
  }
}

}  // namespace
