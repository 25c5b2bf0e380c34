#include <unistd.h>

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "game/progression/player_data.h"
#include "game/progression/player_data_format.h"
#include "game/progression/player_profile.h"

namespace {

struct PlayResult {
  int exitCode;
  std::string out;
};

// A data folder holding a profile that stands at that level of the first location (0 = first; the
// third, 2, is the first whose enemies come at the player: the two before are passive).
std::filesystem::path FolderAtLevel(const std::string& name, int level) {
  const std::filesystem::path folder =
      std::filesystem::path(testing::TempDir()) / (name + "_" + std::to_string(getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder / Profile::PlayerProfile::DirName);
  Profile::PlayerData data;
  data.Version = Profile::PlayerProfile::AppVersion;
  data.VisualLevelIndex = level;
  data.LocationLevelIndex = level;
  const std::vector<std::uint8_t> bytes = Profile::SerializePlayerData(data);
  std::ofstream file(folder / Profile::PlayerProfile::DirName / Profile::PlayerProfile::FileName,
                     std::ios::binary);
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  return folder;
}

// An empty data folder: the game starts with a new player.
std::filesystem::path FreshFolder(const std::string& name) {
  const std::filesystem::path folder =
      std::filesystem::path(testing::TempDir()) / (name + "_" + std::to_string(getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

// Plays headless with the autoplay player from the profile in `folder` (with `environment`
// variables such as "NAME=value " in front); stdout only.
PlayResult Play(const std::filesystem::path& folder, const std::string& args,
                const std::string& environment = {}) {
  const std::string command = environment + SPELLPATH_EXECUTABLE + " --headless " + args +
                              " --data-dir " + folder.string() + " 2>/dev/null";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::string out;
  std::array<char, 512> buffer{};
  while (fgets(buffer.data(), buffer.size(), pipe.get()) != nullptr)
    out += buffer.data();
  const int status = pclose(pipe.release());
  return {WEXITSTATUS(status), out};
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  return lines;
}

// "hub 812 LevelStarted" -> "LevelStarted"; other lines -> "".
std::string SignalOf(const std::string& line) {
  if (!line.starts_with("hub ")) return {};
  const std::size_t name = line.find(' ', 4) + 1;
  return line.substr(name, line.find(' ', name) - name);
}

constexpr const char* kRun = "--levels 3 --hands IceHand --seed 3 --trace";

TEST(HeadlessPlay, TheSameSeedAndProfilePlayTheSameInAnyFolder) {
  const PlayResult first = Play(FolderAtLevel("scenario_same_a", 2), kRun);
  const PlayResult second = Play(FolderAtLevel("scenario_same_b", 2), kRun);
  ASSERT_EQ(first.exitCode, 0) << first.out;
  ASSERT_EQ(second.exitCode, 0) << second.out;
  EXPECT_EQ(first.out, second.out);

  const std::regex summary(
      R"(level [0-9]+ [^ ]+ (completed|failed) time=[0-9]+\.[0-9]{2} kills=[0-9]+ coins=[0-9]+)");
  int levels = 0;
  for (const std::string& line : Lines(first.out)) {
    if (!line.starts_with("level ")) continue;
    ++levels;
    EXPECT_TRUE(std::regex_match(line, summary)) << line;
  }
  EXPECT_EQ(levels, 3);
}

// The danger flash, the level fades and the camera's shakes and eases are for the eye alone.
TEST(HeadlessPlay, TheScreenAndCameraFeedbackChangeNothingThatIsPlayed) {
  // A new player who loses a level to an enemy that reaches the stop.
  const std::string run = "--levels 4 --hands BubleHand --seed 6 --trace";
  const PlayResult with = Play(FreshFolder("scenario_feedback_on"), run);
  const PlayResult without = Play(FreshFolder("scenario_feedback_off"), run + " --no-feedback");
  ASSERT_EQ(with.exitCode, 0) << with.out;
  EXPECT_NE(with.out.find("EnemyAttack"), std::string::npos) << "an attack flashes and shakes";
  EXPECT_NE(with.out.find("LoadLevel"), std::string::npos) << "a level reloads under the cover";
  EXPECT_EQ(with.out, without.out);
}

#ifdef SHIFTED_HEAP_LIBRARY
// Nothing that decides the game's order may follow addresses: with its allocations shifted about
// (a preloaded allocator pads each one differently) the same seed plays the same, byte for byte.
TEST(HeadlessPlay, TheSameSeedPlaysTheSameWhereverItsMemoryLies) {
  const PlayResult plain = Play(FolderAtLevel("scenario_heap_plain", 2), kRun);
  const PlayResult shifted =
      Play(FolderAtLevel("scenario_heap_shifted", 2), kRun, "LD_PRELOAD=" SHIFTED_HEAP_LIBRARY " ");
  ASSERT_EQ(plain.exitCode, 0) << plain.out;
  ASSERT_EQ(shifted.exitCode, 0) << shifted.out;
  ASSERT_NE(plain.out.find("hub "), std::string::npos) << "traced";
  EXPECT_EQ(plain.out, shifted.out);
}
#endif

// Each level, as the hub tells it, from its load to the lobby: the signals that must come in
// this order (others may come between them).
const std::vector<std::string> kCompletedRoad = {"LevelGenerationStarted",
                                                 "LevelGenerationCompleted",
                                                 "LevelProgressChanged",
                                                 "ControlPointChanged",
                                                 "LevelStarted",
                                                 "PlayerFinished",
                                                 "SoftCurrencyChanged",
                                                 "LevelComplete",
                                                 "PlayFinishAnimation",
                                                 "FinishAnimationStarted",
                                                 "RequestLobbyTransition",
                                                 "LoadLevel",
                                                 "Cleanup"};
const std::vector<std::string> kFailedRoad = {"LevelGenerationStarted",
                                              "LevelGenerationCompleted",
                                              "LevelProgressChanged",
                                              "ControlPointChanged",
                                              "LevelStarted",
                                              "EnemyAttack",
                                              "LevelFailed",
                                              "RequestLobbyTransition",
                                              "LoadLevel",
                                              "Cleanup"};

bool InOrder(const std::vector<std::string>& signals, const std::vector<std::string>& road) {
  std::size_t next = 0;
  for (const std::string& signal : signals) {
    if (next < road.size() && signal == road[next]) ++next;
  }
  return next == road.size();
}

// One level of a traced run: its scene, the signals from the start of its load to the start of
// the next load, its summary line and the balance the hub last announced before that line.
struct TracedLevel {
  std::string scene;
  std::vector<std::string> signals;
  std::string summary;
  std::string balance;
};

std::vector<TracedLevel> ByLevel(const std::string& out) {
  std::vector<TracedLevel> levels;
  std::string balance = "0";
  for (const std::string& line : Lines(out)) {
    const std::string signal = SignalOf(line);
    if (signal == "SoftCurrencyChanged") balance = line.substr(line.rfind(' ') + 1);
    if (signal == "LevelGenerationStarted") {
      levels.push_back({line.substr(line.find('"') + 1), {}, {}, {}});
      levels.back().scene.pop_back();
    }
    if (levels.empty()) continue;
    if (!signal.empty()) levels.back().signals.push_back(signal);
    if (line.starts_with("level ")) {
      levels.back().summary = line;
      levels.back().balance = balance;
    }
  }
  return levels;
}

TEST(HeadlessPlay, EveryLevelTakesTheHubsRoadAndAFailedOneComesBack) {
  const PlayResult run =
      Play(FreshFolder("scenario_road"), "--levels 5 --hands BubleHand --seed 6 --trace");
  ASSERT_EQ(run.exitCode, 0) << run.out;
  const std::vector<TracedLevel> levels = ByLevel(run.out);
  ASSERT_EQ(levels.size(), 5u) << run.out;
  // The run ends with the fifth level's end, before its road back to the lobby.
  int completed = 0;
  int failed = 0;
  for (std::size_t i = 0; i + 1 < levels.size(); ++i) {
    const TracedLevel& level = levels[i];
    ASSERT_FALSE(level.summary.empty()) << level.scene;
    EXPECT_NE(level.summary.find(" " + level.scene + " "), std::string::npos) << level.summary;
    EXPECT_TRUE(level.summary.ends_with(" coins=" + level.balance))
        << level.summary << ": the coins are the balance once the level is over";
    if (level.summary.find(" completed ") != std::string::npos) {
      EXPECT_TRUE(InOrder(level.signals, kCompletedRoad)) << level.summary;
      ++completed;
    } else {
      ++failed;
      EXPECT_TRUE(InOrder(level.signals, kFailedRoad)) << level.summary;
      EXPECT_EQ(levels[i + 1].scene, level.scene) << "a failed level is played again";
    }
  }
  // With the bubble gun and the hands the laboratories give this player, the run clears the
  // first two levels and loses the third once before clearing it; should the content change so
  // that it no longer does both, pick another hand or seed that does.
  EXPECT_GT(completed, 0);
  EXPECT_GT(failed, 0);
}

// One `--ads` script and the answer the trace shows for it.
struct AdScript {
  const char* answers;
  const char* traced;
  bool rewards;
};

void PrintTo(const AdScript& script, std::ostream* out) {
  *out << "--ads " << script.answers;
}

class AdScripts : public ::testing::TestWithParam<AdScript> {};

// The number after the last space of a line.
std::int64_t LastNumber(const std::string& line) {
  return std::stoll(line.substr(line.rfind(' ') + 1));
}

// Four levels through the real screens with one answer for every rewarded video: each level
// ends and the next starts, the multiplier is asked for after each odd-numbered won level, and
// the balance between two levels is the level's end balance plus, for a rewarded multiplier,
// nine times the coins that level brought (the scores stage's multiplier is 10).
TEST_P(AdScripts, EveryLevelEndsTheNextStartsAndTheBalanceFollowsTheRewards) {
  const AdScript script = GetParam();
  const PlayResult run =
      Play(FreshFolder(std::string("scenario_ads_") + script.answers),
           std::string("--levels 4 --hands IceHand --seed 3 --trace --ads ") + script.answers);
  ASSERT_EQ(run.exitCode, 0) << run.out;

  struct Ended {
    int number = 0;
    bool completed = false;
    std::int64_t balance = 0;
    std::int64_t brought = 0;
    int multiplierAsked = 0;
    bool rewarded = false;
  };
  std::optional<Ended> ended;
  std::int64_t balance = 0;
  std::int64_t atStart = 0;
  int started = 0;
  int endedLevels = 0;
  int multiplied = 0;
  for (const std::string& line : Lines(run.out)) {
    const std::string signal = SignalOf(line);
    if (signal == "SoftCurrencyChanged") balance = LastNumber(line);
    if (signal == "LevelStarted") {
      ++started;
      if (ended) {
        SCOPED_TRACE("after level " + std::to_string(ended->number));
        EXPECT_EQ(ended->multiplierAsked, ended->completed && ended->number % 2 == 1 ? 1 : 0);
        EXPECT_EQ(balance, ended->balance + (ended->rewarded ? 9 * ended->brought : 0));
        ended.reset();
      }
      atStart = balance;
    }
    if (line.starts_with("level ")) {
      ++endedLevels;
      Ended e;
      e.number = std::stoi(line.substr(6));
      e.completed = line.find(" completed ") != std::string::npos;
      e.balance = std::stoll(line.substr(line.find("coins=") + 6));
      e.brought = e.balance - atStart;
      EXPECT_EQ(e.balance, balance) << line;
      ended = e;
    }
    if (line.starts_with("ad ") && line.find(" Multiplier ") != std::string::npos && ended) {
      ++ended->multiplierAsked;
      ++multiplied;
      EXPECT_TRUE(line.ends_with(std::string(" ") + script.traced)) << line;
      ended->rewarded = script.rewards;
    }
  }
  EXPECT_EQ(endedLevels, 4);
  EXPECT_EQ(started, 4) << "each ended level but the last is followed by the next";
  EXPECT_GT(multiplied, 0) << run.out;
}

INSTANTIATE_TEST_SUITE_P(Scenario, AdScripts,
                         ::testing::Values(AdScript{"rewarded", "rewarded+closed", true},
                                           AdScript{"closed-rewarded", "closed+rewarded", true},
                                           AdScript{"closed", "closed", false},
                                           AdScript{"failed", "failed", false}),
                         [](const ::testing::TestParamInfo<AdScript>& script) {
                           std::string name = script.param.answers;
                           std::erase(name, '-');
                           return name;
                         });

// A level lost and played again is a new try: the autoplay player's choices run on from the
// last ones instead of repeating, so the same loss does not come back to the frame. (This run
// once lost its sixth level five times at the same time with the same kills.)
TEST(HeadlessPlay, ALostLevelPlayedAgainIsPlayedDifferently) {
  const PlayResult run =
      Play(FreshFolder("scenario_retry"), "--levels 8 --hands BubleHand --seed 6");
  ASSERT_EQ(run.exitCode, 0) << run.out;
  std::vector<std::string> sameLevelLosses;
  int retried = 0;
  for (const std::string& line : Lines(run.out)) {
    if (!line.starts_with("level ")) continue;
    const std::string level = line.substr(0, line.find(" time="));
    if (!sameLevelLosses.empty() && sameLevelLosses.back().substr(0, level.size()) != level)
      sameLevelLosses.clear();
    if (line.find(" failed ") == std::string::npos) {
      sameLevelLosses.clear();
      continue;
    }
    if (!sameLevelLosses.empty()) {
      ++retried;
      EXPECT_NE(line, sameLevelLosses.back()) << "a try replayed the one before:\n" << run.out;
    }
    sameLevelLosses.push_back(line);
  }
  EXPECT_GT(retried, 0) << "the run loses a level more than once\n" << run.out;
}

}  // namespace

// A new player wins the first level, tries the first pair in the laboratory (a new hand on each
// side), then crafts WaterHand + DoveHand into BubleHand with the free merge (the first pair the
// palette's order offers) and starts the second level from the craft laboratory with it, which
// kills before any other hand comes up.
TEST(HeadlessPlay, TheFirstPairIsPickedInTheLaboratoryAndCraftedIntoTheHandPlayedNext) {
  const PlayResult run = Play(FreshFolder("scenario_labs"), "--levels 2 --seed 7 --trace");
  ASSERT_EQ(run.exitCode, 0) << run.out;
  const std::vector<std::string> road = {
      "HandUnlocked \"LightHand\"",
      "HandUnlocked \"WaterHand\"",
      "ToggleLab true",
      "RightHandChanged \"WaterHand\"",
      "LeftHandChanged \"LightHand\"",
      "ToggleLab false",
      "ToggleCraftLab true",
      "HandUnlocked \"BubleHand\"",
      "LeftHandChanged \"BubleHand\"",
      "RightHandChanged \"BubleHand\"",
      "ToggleCraftLab false",
      "LevelStarted",
      "EnemyDied",
  };
  std::size_t next = 0;
  bool rewardedAsked = false;
  for (const std::string& line : Lines(run.out)) {
    if (!line.starts_with("hub ")) continue;
    const std::string event = line.substr(line.find(' ', 4) + 1);
    if (next < road.size() && event.starts_with(road[next])) {
      ++next;
      continue;
    }
    // Between the pick and the kill, no other hand comes up and no video is asked for the merge.
    if (next > 6 && next < road.size()) {
      EXPECT_FALSE(event.starts_with("RightHandChanged")) << line;
      if (event.starts_with("ShowRewardedVideo")) rewardedAsked = true;
    }
  }
  EXPECT_EQ(next, road.size()) << "stopped before " << (next < road.size() ? road[next] : "")
                               << " in\n"
                               << run.out;
  EXPECT_FALSE(rewardedAsked) << "the first merge is free";
}

// The autoplay player wins the first two levels with each of the hands that aim in their own way:
// the earth hand held until its aim settles and lifted to throw, the fetched wand and bunny held
// once their weapon is in the hand, and the black-hole beam whose holes swallow the enemies.
class SpecialHands : public ::testing::TestWithParam<const char*> {};

TEST_P(SpecialHands, TheAutoplayPlayerCompletesTheFirstLevels) {
  const std::string hand = GetParam();
  const PlayResult run =
      Play(FreshFolder("scenario_" + hand), "--levels 2 --hands " + hand + " --seed 7");
  ASSERT_EQ(run.exitCode, 0) << run.out;
  int completed = 0;
  for (const std::string& line : Lines(run.out))
    if (line.starts_with("level ") && line.find(" completed ") != std::string::npos) ++completed;
  EXPECT_EQ(completed, 2) << run.out;
}

INSTANTIATE_TEST_SUITE_P(Scenario, SpecialHands,
                         ::testing::Values("EarthHand", "MagicWandHand", "BunnyHand",
                                           "BlackHoleHand"));
