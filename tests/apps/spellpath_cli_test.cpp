#include <unistd.h>

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "apps/spellpath/options.h"

namespace {

struct CommandResult {
  int exitCode;
  std::string out;
};

// A folder of this process under the temporary folder: other test runs on the machine use the
// same names, and only one game plays on a data folder at a time.
std::string Scratch(const std::string& name) {
  return testing::TempDir() + name + "_" + std::to_string(getpid());
}

// Runs the game's executable with `args` (or the whole command line), capturing stdout and
// stderr together.
CommandResult Spellpath(const std::string& args, bool withExecutable = true) {
  const std::string command =
      (withExecutable ? std::string(SPELLPATH_EXECUTABLE) + " " : std::string()) + args + " 2>&1";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::string out;
  std::array<char, 256> buffer{};
  while (fgets(buffer.data(), buffer.size(), pipe.get()) != nullptr)
    out += buffer.data();
  const int status = pclose(pipe.release());
  return {WEXITSTATUS(status), out};
}

TEST(SpellpathCli, HeadlessRunStepsTheFramesAndExitsCleanly) {
  const CommandResult run =
      Spellpath("--headless --frames 120 --seed 7 --data-dir " + Scratch("spellpath_cli_data"));
  EXPECT_EQ(run.exitCode, 0) << run.out;
  EXPECT_NE(run.out.find("ran 120 frames headless (2.00 s of game time, seed 7)"),
            std::string::npos)
      << run.out;
}

TEST(SpellpathCli, VersionAndBadOptions) {
  EXPECT_EQ(Spellpath("--version").out, "spellpath " SPELLPATH_VERSION "\n");
  const CommandResult bad = Spellpath("--frames lots");
  EXPECT_EQ(bad.exitCode, 2);
  EXPECT_NE(bad.out.find("--frames needs a whole number of frames, 0 or more, not 'lots'"),
            std::string::npos);
  EXPECT_NE(bad.out.find("usage: spellpath"), std::string::npos);
}

struct BadArgs {
  std::vector<std::string> args;
  const char* error;
};

TEST(SpellpathOptions, RejectsWhatItCannotUse) {
  for (const BadArgs& c : {BadArgs{{"--fly"}, "unknown option '--fly'"},
                           BadArgs{{"--frames"}, "--frames needs a number of frames"},
                           BadArgs{{"--frames", "-3"}, "0 or more, not '-3'"},
                           BadArgs{{"--seed", "x1"}, "--seed needs a whole number"},
                           BadArgs{{"--levels", "0"}, "1 or more, not '0'"},
                           BadArgs{{"--levels", "3", "--frames", "9"}, "give one of them"},
                           BadArgs{{"--hands"}, "--hands needs a hand id"},
                           BadArgs{{"--hands", ",IceHand"}, "as RIGHT or RIGHT,LEFT"},
                           BadArgs{{"--hands", "IceHand,"}, "as RIGHT or RIGHT,LEFT"},
                           BadArgs{{"--hands", "A,B,C"}, "not 'A,B,C'"}}) {
    const auto parsed = spellpath::ParseOptions(c.args);
    EXPECT_FALSE(parsed.options);
    EXPECT_NE(parsed.error.find(c.error), std::string::npos) << parsed.error;
  }
  const auto ok = spellpath::ParseOptions({"--headless", "--seed", "18446744073709551615"});
  ASSERT_TRUE(ok.options);
  EXPECT_EQ(*ok.options->seed, 18446744073709551615ull);
}

TEST(SpellpathOptions, ReadsTheAutoplayOptions) {
  const auto parsed = spellpath::ParseOptions(
      {"--headless", "--levels", "3", "--hands", "IceHand,DoveHand", "--trace"});
  ASSERT_TRUE(parsed.options) << parsed.error;
  EXPECT_EQ(parsed.options->levels, 3);
  ASSERT_TRUE(parsed.options->hands);
  EXPECT_EQ(parsed.options->hands->right, "IceHand");
  EXPECT_EQ(parsed.options->hands->left, "DoveHand");
  EXPECT_TRUE(parsed.options->trace);
  const auto rightOnly = spellpath::ParseOptions({"--hands", "AirHand"});
  ASSERT_TRUE(rightOnly.options);
  EXPECT_EQ(rightOnly.options->hands->left, std::nullopt);
}

TEST(SpellpathCli, HelpListsEveryOption) {
  const std::string help = Spellpath("--help").out;
  for (const char* option :
       {"--headless", "--levels N", "--frames N", "--seed S", "--data-dir DIR",
        "--hands RIGHT[,LEFT]", "--trace", "--pause-every N", "--version", "--help"}) {
    EXPECT_NE(help.find(option), std::string::npos) << option;
  }
}

TEST(SpellpathCli, AnUnknownHandIsAnError) {
  const CommandResult run = Spellpath("--headless --frames 1 --hands IceHand,FistHand --data-dir " +
                                      Scratch("spellpath_cli_hands"));
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.out.find("--hands: no hand has the id 'FistHand'; the hands are: AirHand,"),
            std::string::npos)
      << run.out;
}

// Content whose main scene cannot load: the game lists the problem and exits, in every mode,
// instead of playing an empty world.
TEST(SpellpathCli, AMainSceneThatFailsToLoadEndsTheGame) {
  const std::filesystem::path content = std::filesystem::path(Scratch("broken_main"));
  std::filesystem::remove_all(content);
  std::filesystem::create_directories(content / "scenes");
  std::ofstream(content / "scenes" / "Main.json")
      << R"({"objects": [{"name": "Game", "name": "Loop"}, {"layer": 1e999}]})";
  // The window mode tries the sound and video drivers first, which leave allocations behind at
  // exit that the leak checker of sanitized builds can neither name nor suppress.
  const std::string window = "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 ";
  for (const std::string& mode : std::vector<std::string>{
           "--headless --levels 3", "--headless --frames 5", window + "--frames 5"}) {
    SCOPED_TRACE(mode);
    const std::string options = mode.substr(mode.find("--"));
    const std::string environment = mode.substr(0, mode.find("--"));
    const CommandResult run =
        Spellpath("env -u DISPLAY -u WAYLAND_DISPLAY " + environment +
                      "SPELLPATH_ASSETS=" + content.string() + " " + SPELLPATH_EXECUTABLE + " " +
                      options + " --data-dir " + Scratch("spellpath_cli_broken_main"),
                  false);
    EXPECT_EQ(run.exitCode, 1) << run.out;
    EXPECT_NE(run.out.find("scenes/Main.json:1:23: the key \"name\" appears twice"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("the game's main scene failed to load (every problem is listed "
                           "above); it cannot run without it"),
              std::string::npos)
        << run.out;
    EXPECT_EQ(run.out.find("no level has ended"), std::string::npos) << run.out;
  }
}

}  // namespace
