#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include <unistd.h>

#include "game/progression/player_data_format.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
namespace fs = std::filesystem;

struct ToolRun {
  int exitCode;
  std::string out;
  std::string err;
};

// Binary mode keeps the bytes as they are on disk; a file that cannot be opened reads as an empty
// string.
std::string ReadText(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

Bytes ReadBytes(const fs::path& path) {
  std::string text = ReadText(path);
  return Bytes(text.begin(), text.end());
}

// A path of this test's own, so that tests running side by side (in this run or in another run
// on the machine) never share one.
fs::path Scratch(const std::string& name) {
  // current_test_info() is null outside a running test, so Scratch must be called from inside one.
  std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
  fs::path path = fs::path(testing::TempDir()) /
                  ("spellpath_tool_" + std::to_string(::getpid()) + "_" + test + "_" + name);
  // Clears what an earlier call with the same name left, so asking twice for one name within a
  // test deletes the first file.
  fs::remove_all(path);
  return path;
}

// The shell splits args, so paths in it must hold no spaces. popen passes on stdout alone, which
// is why stderr goes to a file.
ToolRun Tool(const std::string& args) {
  fs::path errFile = Scratch("stderr.txt");
  std::string command = std::string(SPELLPATH_TOOL) + " " + args + " 2>" + errFile.string();
  FILE* pipe = popen(command.c_str(), "r");
  std::string out;
  std::array<char, 4096> buffer{};
  while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe))
    out.append(buffer.data(), n);
  int status = pclose(pipe);
  // The error file is read after pclose has waited for the tool to end, so it is complete.
  return {WEXITSTATUS(status), out, ReadText(errFile)};
}

std::string Reference(const std::string& name) {
  return std::string(SPELLPATH_TEST_DATA) + "/profile/" + name;
}

TEST(ProfileTool, DumpsTheRecordAsJsonInFileOrder) {
  ToolRun run = Tool("profile dump " + Reference("full.dat"));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err, "");
  // ordered_json keeps members in the order of the text; plain json would sort them, and the index
  // checks below would say nothing about the file.
  auto json = nlohmann::ordered_json::parse(run.out);
  ASSERT_EQ(json.size(), 26u);
  std::vector<std::string> keys;
  for (const auto& [key, value] : json.items())
    keys.push_back(key);
  EXPECT_EQ(keys[0], "Version");
  EXPECT_EQ(keys[12], "RateUsData");
  EXPECT_EQ(keys[25], "FreeCombinationUsed");
  // INT64_MAX has no exact double, so this fails if the number passes through floating point on
  // its way.
  EXPECT_EQ(json["SoftCurrency"].get<std::int64_t>(), INT64_MAX);
  EXPECT_EQ(json["RateUsData"]["LastCancelTime"].get<std::int64_t>(), INT64_MIN);
  EXPECT_EQ(json["UnlockedHandsIds"], nlohmann::ordered_json({"Feuerhänd", "氷の手", "🔥Hand", ""}));
  EXPECT_TRUE(json["SkinDatas"][1]["Id"].is_null());
  EXPECT_EQ(json["SkinShopDatas"][0]["RandomUnlockPrice"].get<std::int32_t>(), INT32_MIN);
  EXPECT_TRUE(Tool("profile dump " + Reference("new.dat")).out.find("\"LevelTrackDatas\": null") !=
              std::string::npos);
}

TEST(ProfileTool, WritesTheSameFileFromItsOwnDump) {
  for (const char* name : {"midgame.dat", "full.dat", "new.dat", "second_set_empty.dat"}) {
    fs::path input = Scratch("input.json");
    // The "out" folder does not exist at this point, so the tool has to create it.
    fs::path out = Scratch("out") / "PlayerData.dat";
    // The unnamed stream closes at the end of the statement, so the JSON is on disk before the
    // tool reads it.
    std::ofstream(input) << Tool("profile dump " + Reference(name)).out;
    ToolRun run = Tool("profile write " + out.string() + " " + input.string());
    ASSERT_EQ(run.exitCode, 0) << name << ": " << run.err;
    EXPECT_EQ(ReadBytes(out), ReadBytes(Reference(name))) << name;
    EXPECT_FALSE(fs::exists(out.string() + ".tmp"));
  }
}

// The dump of a new record with `change` applied to its JSON.
fs::path EditedDump(const std::string& name,
                    const std::function<void(nlohmann::ordered_json&)>& change) {
  auto json = nlohmann::ordered_json::parse(Tool("profile dump " + Reference("new.dat")).out);
  change(json);
  fs::path input = Scratch(name);
  std::ofstream(input) << json.dump(2);
  return input;
}

TEST(ProfileTool, EveryMissingMemberIsNamedAndNothingIsWritten) {
  const std::pair<std::function<void(nlohmann::ordered_json&)>, const char*> cases[] = {
      {[](auto& j) {
         j.erase("Killings");
         j.erase("SoftCurrency");
       },
       ": the profile: missing members: SoftCurrency, Killings\n"},
      {[](auto& j) { j["RateUsData"].erase("LastCancelTime"); },
       ": RateUsData: missing members: LastCancelTime\n"},
  };
  for (const auto& [change, message] : cases) {
    fs::path input = EditedDump("partial.json", change);
    fs::path out = Scratch("partial.dat");
    ToolRun run = Tool("profile write " + out.string() + " " + input.string());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(out));
  }
}

TEST(ProfileTool, AFileThatCannotBeReadIsOneErrorLine) {
  fs::path damaged = Scratch("damaged.dat");
  std::string bytes = ReadText(Reference("midgame.dat"));
  bytes[1700] = 0x42;
  std::ofstream(damaged, std::ios::binary) << bytes;
  ToolRun run = Tool("profile dump " + damaged.string());
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "error: unknown member type 66 at offset 1700\n");

  ToolRun missing = Tool("profile dump " + Scratch("nothing.dat").string());
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_EQ(missing.err.rfind("error: could not open ", 0), 0u) << missing.err;
  EXPECT_NE(missing.err.find(" at offset 0\n"), std::string::npos) << missing.err;

  // Something that is not a file is said to be what it is, and never read.
  for (const auto& [path, what] :
       {std::pair<std::string, std::string>{Scratch("folder.dat").string(), "a directory"},
        {"/dev/zero", "a character device"}}) {
    fs::create_directories(Scratch("folder.dat"));
    ToolRun refused = Tool("profile dump " + path);
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.err, "error: " + path + " is " + what + ", not a regular file\n");
  }
}

TEST(ProfileTool, BadJsonNamesTheMemberAndWritesNothing) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"Version": )", "is not valid JSON"},
      {R"([1, 2])", "the profile: expected an object"},
      {R"({"Coins": 3})", "Coins: unknown member"},
      {R"({"SoftCurrency": 1.5})", "SoftCurrency: expected an integer"},
      {R"({"Killings": 2147483648})", "Killings: 2147483648 is out of range for int32"},
      {R"({"Killings": -2147483649})", "Killings: -2147483649 is out of range for int32"},
      {R"({"SoftCurrency": 9223372036854775808})",
       "SoftCurrency: 9223372036854775808 is out of range for int64"},
      {R"({"TutorialPassed": 1})", "TutorialPassed: expected true or false"},
      {R"({"RateUsData": {"Levels": 1}})", "RateUsData.Levels: unknown member"},
      {R"({"SkinDatas": [{"Id": "a", "Unlocked": false, "AdsWatched": 0}, {"Id": 3}]})",
       "SkinDatas[1].Id: expected a string or null"},
      {R"({"SkinSelectionDatas": [{"SkinId": null}]})",
       "SkinSelectionDatas[0].SkinId: expected a string"},
      {R"({"NewHandsIds": ["a", "a"]})", "NewHandsIds: holds \"a\" twice"},
      {R"({"LevelTrackDatas": {}})", "LevelTrackDatas: expected an array or null"},
  };
  for (const auto& [json, message] : cases) {
    fs::path input = Scratch("bad.json");
    fs::path out = Scratch("bad.dat");
    std::ofstream(input) << json;
    ToolRun run = Tool("profile write " + out.string() + " " + input.string());
    EXPECT_EQ(run.exitCode, 1) << json;
    EXPECT_NE(run.err.find(message), std::string::npos) << json << " -> " << run.err;
    EXPECT_FALSE(fs::exists(out)) << json;
  }
  EXPECT_EQ(Tool("profile burn").exitCode, 2);
}

TEST(ProfileTool, TheDataFolderHoldsTheDefaultProfile) {
  fs::path folder = Scratch("data");
  fs::path input = EditedDump("default.json", [](auto& j) { j["Killings"] = 5; });
  ASSERT_EQ(Tool("--data-dir " + folder.string() + " profile write " + input.string()).exitCode, 0);
  EXPECT_TRUE(fs::exists(folder / "Data" / "PlayerData.dat"));
  ToolRun run = Tool("--data-dir " + folder.string() + " profile dump");
  EXPECT_EQ(nlohmann::json::parse(run.out)["Killings"], 5);
}

}  // namespace
