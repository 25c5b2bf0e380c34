#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "apps/spellpath/options.h"
#include "game/progression/player_data_format.h"

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace {

std::filesystem::path FreshFolder(const std::string& name) {
  // Of this process: other test runs on the machine use the same names, and one game per folder.
  std::filesystem::path folder =
      std::filesystem::path(testing::TempDir()) / (name + "_" + std::to_string(getpid()));
  std::filesystem::remove_all(folder);
  return folder;
}

// Starts the game; with `output`, its standard output goes to a pipe read from there.
pid_t Start(std::vector<std::string> args, FILE** output = nullptr) {
  args.insert(args.begin(), SPELLPATH_EXECUTABLE);
  std::vector<char*> argv;
  for (std::string& arg : args)
    argv.push_back(arg.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  int pipeEnds[2] = {-1, -1};
  if (output != nullptr) {
    EXPECT_EQ(pipe(pipeEnds), 0);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  }
  pid_t pid = 0;
  EXPECT_EQ(posix_spawn(&pid, SPELLPATH_EXECUTABLE, &actions, nullptr, argv.data(), environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  if (output != nullptr) {
    close(pipeEnds[1]);
    *output = fdopen(pipeEnds[0], "r");
  }
  return pid;
}

std::string ReadLine(FILE* input) {
  std::string line;
  for (int c = std::fgetc(input); c != EOF && c != '\n'; c = std::fgetc(input))
    line.push_back(static_cast<char>(c));
  return line;
}

int Wait(pid_t pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  // A process killed by a signal has no exit code; -1 keeps that apart from a clean exit with 0.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// True once the process has its own handler for `signal` (Linux shows caught signals in
// /proc/<pid>/status), so that a signal sent then is not simply fatal.
bool Catches(pid_t pid, int signal) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("SigCgt:", 0) == 0) {
      // The mask is hexadecimal and signal n has bit n - 1: SIGTERM is 15, so its bit is 14, or
      // 0x4000.
      return (std::stoull(line.substr(7), nullptr, 16) >> (signal - 1)) & 1;
    }
  }
  return false;
}

std::optional<Profile::PlayerData> SavedProfile(const std::filesystem::path& folder) {
  std::ifstream file(folder / "Data" / "PlayerData.dat", std::ios::binary);
  std::vector<std::uint8_t> bytes(std::istreambuf_iterator<char>(file), {});
  auto record = Profile::DeserializePlayerData(bytes);
  if (!record) return std::nullopt;
  return record.Value();
}

bool HoldsAProfile(const std::filesystem::path& folder) {
  auto record = SavedProfile(folder);
  return record && record->Version == 1;
}

TEST(SpellpathProfileCli, AnOrderlyExitSavesTheProfileInTheDataFolder) {
  auto folder = FreshFolder("spellpath_exit_save");
  // Five frames with a pause every two, so the run also passes through pauses before its final
  // save.
  EXPECT_EQ(Wait(Start({"--headless", "--frames", "5", "--pause-every", "2", "--data-dir",
                        folder.string()})),
            0);
  EXPECT_TRUE(HoldsAProfile(folder));
  std::filesystem::remove_all(folder);
}

TEST(SpellpathProfileCli, TerminationSavesTheProfileBeforeExiting) {
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
    auto folder = FreshFolder("spellpath_signal_save");
    pid_t pid = Start({"--headless", "--frames", "1000000000", "--data-dir", folder.string()});
    for (int wait = 0; wait < 1000 && !Catches(pid, signal); ++wait) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid, signal);
    EXPECT_EQ(Wait(pid), 0) << "signal " << signal;
    EXPECT_TRUE(HoldsAProfile(folder)) << "signal " << signal;
    std::filesystem::remove_all(folder);
  }
}

// The game killed outright a while after a level ended, with no pause in between: the level's
// reward and the level reached are on disk already.
TEST(SpellpathProfileCli, AKillAfterALevelEndsKeepsThatLevelsReward) {
  auto folder = FreshFolder("spellpath_kill_after_level");
  FILE* output = nullptr;
  pid_t pid = Start(
      {"--headless", "--levels", "1000", "--seed", "7", "--data-dir", folder.string()}, &output);
  ASSERT_NE(output, nullptr);
  const std::regex levelLine(R"(level (\d+) \S+ (completed|failed) .* coins=(\d+))");
  std::vector<std::int64_t> coins;
  for (std::string line = ReadLine(output); coins.size() < 2 && !line.empty();
       line = ReadLine(output)) {
    std::smatch match;
    if (std::regex_match(line, match, levelLine)) coins.push_back(std::stoll(match[3]));
  }
  kill(pid, SIGKILL);
  Wait(pid);
  std::fclose(output);
  ASSERT_EQ(coins.size(), 2u) << "two levels ended";
  ASSERT_GT(coins[0], 0) << "the first level pays a reward";
  auto saved = SavedProfile(folder);
  ASSERT_TRUE(saved) << "a whole profile on disk";
  // The second level's save may or may not have happened when the kill came.
  EXPECT_TRUE(saved->SoftCurrency == coins[0] || saved->SoftCurrency == coins[1])
      << saved->SoftCurrency;
  EXPECT_GE(saved->VisualLevelIndex, 1) << "the level reached";
  std::filesystem::remove_all(folder);
}

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

TEST(SpellpathProfileCli, ASecondGameOnTheSameFolderSaysWhoHoldsItAndExits) {
  auto folder = FreshFolder("spellpath_two_games");
  ASSERT_EQ(Wait(Start({"--headless", "--frames", "5", "--data-dir", folder.string()})), 0);
  const std::string profile = ReadText(folder / "Data" / "PlayerData.dat");
  ASSERT_FALSE(profile.empty());

  pid_t first = Start({"--headless", "--frames", "1000000000", "--data-dir", folder.string()});
  const std::string holder = std::to_string(first) + "\n";
  for (int wait = 0; wait < 1000 && ReadText(folder / "spellpath.lock") != holder; ++wait)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_EQ(ReadText(folder / "spellpath.lock"), holder);

  const std::string command = std::string(SPELLPATH_EXECUTABLE) +
                              " --headless --frames 5 --pause-every 1 --data-dir " +
                              folder.string() + " 2>&1";
  FILE* second = popen(command.c_str(), "r");
  ASSERT_NE(second, nullptr);
  std::string said;
  for (std::string line = ReadLine(second); !line.empty(); line = ReadLine(second))
    said += line + "\n";
  const int status = pclose(second);
  EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 1) << said;
  EXPECT_NE(said.find("is in use by another game (process " + std::to_string(first) + ")"),
            std::string::npos)
      << said;
  EXPECT_EQ(ReadText(folder / "Data" / "PlayerData.dat"), profile) << "untouched";
  EXPECT_FALSE(std::filesystem::exists(folder / "Data" / "PlayerData.dat.tmp"));

  kill(first, SIGTERM);
  EXPECT_EQ(Wait(first), 0);
  EXPECT_TRUE(HoldsAProfile(folder));
  std::filesystem::remove_all(folder);
}

TEST(SpellpathProfileCli, ParsesTheDataFolderAndPauseOptions) {
  auto ok = spellpath::ParseOptions({"--headless", "--data-dir", "/tmp/x", "--pause-every", "30"});
  ASSERT_TRUE(ok.options);
  EXPECT_EQ(*ok.options->dataDir, "/tmp/x");
  EXPECT_EQ(ok.options->pauseEvery, 30);
  for (const std::vector<std::string>& bad :
       {std::vector<std::string>{"--data-dir"}, {"--pause-every", "0"}, {"--pause-every", "x"}}) {
    auto parsed = spellpath::ParseOptions(bad);
    EXPECT_FALSE(parsed.options) << bad[0];
    EXPECT_NE(parsed.error.find(bad[0]), std::string::npos) << parsed.error;
  }
}

}  // namespace
