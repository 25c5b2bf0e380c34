/*
 * Runs the game as a child process and checks that its profile is on disk after a normal end and
 * after SIGTERM or SIGINT. The process is spawned directly rather than through a shell, so the pid
 * belongs to the game itself and signals reach it. Each run gets an emptied data folder, and the
 * saved file is read back with the game's own format code.
 */
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "apps/spellpath/options.h"
#include "game/progression/player_data_format.h"

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace {

// Emptied first, since a profile left by an earlier run would let the save checks pass without a
// save.
std::filesystem::path FreshFolder(const std::string& name) {
  std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / name;
  std::filesystem::remove_all(folder);
  return folder;
}

pid_t Start(std::vector<std::string> args) {
  args.insert(args.begin(), SPELLPATH_EXECUTABLE);
  // These pointers lead into the strings of `args`, so the program path is inserted before they
  // are taken and `args` is not changed afterwards. The list has to end with a null pointer.
  std::vector<char*> argv;
  for (std::string& arg : args)
    argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  EXPECT_EQ(posix_spawn(&pid, SPELLPATH_EXECUTABLE, nullptr, nullptr, argv.data(), environ), 0);
  return pid;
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

bool HoldsAProfile(const std::filesystem::path& folder) {
  std::ifstream file(folder / "Data" / "PlayerData.dat", std::ios::binary);
  std::vector<std::uint8_t> bytes(std::istreambuf_iterator<char>(file), {});
  auto record = Profile::DeserializePlayerData(bytes);
  return record && record.Value().Version == 1;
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
  for (int signal : {SIGTERM, SIGINT}) {
    auto folder = FreshFolder("spellpath_signal_save");
    // Far more frames than can be played while the test waits, so only the signal ends the run.
    pid_t pid = Start({"--headless", "--frames", "1000000000", "--data-dir", folder.string()});
    // Waits up to 1000 times 10 ms, about ten seconds, for the game to install its handler.
    for (int wait = 0; wait < 1000 && !Catches(pid, signal); ++wait) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid, signal);
    EXPECT_EQ(Wait(pid), 0) << "signal " << signal;
    EXPECT_TRUE(HoldsAProfile(folder)) << "signal " << signal;
    std::filesystem::remove_all(folder);
  }
}

TEST(SpellpathProfileCli, ParsesTheDataFolderAndPauseOptions) {
  auto ok = spellpath::ParseOptions({"--data-dir", "/tmp/x", "--pause-every", "30"});
  ASSERT_TRUE(ok.options);
  EXPECT_EQ(*ok.options->dataDir, "/tmp/x");
  EXPECT_EQ(ok.options->pauseEvery, 30);
  for (const std::vector<std::string>& bad :
       {std::vector<std::string>{"--data-dir"}, {"--pause-every", "0"}, {"--pause-every", "x"}}) {
    auto parsed = spellpath::ParseOptions(bad);
    EXPECT_FALSE(parsed.options) << bad[0];
    // The message must name the option at fault, which is the first word of each case.
    EXPECT_NE(parsed.error.find(bad[0]), std::string::npos) << parsed.error;
  }
}

}  // namespace
