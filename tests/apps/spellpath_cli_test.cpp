#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "apps/spellpath/options.h"

namespace {

struct CommandResult {
  int exitCode;
  std::string out;
};

// Runs the game's executable with `args`, capturing stdout and stderr together.
CommandResult Spellpath(const std::string& args) {
  const std::string command = std::string(SPELLPATH_EXECUTABLE) + " " + args + " 2>&1";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::string out;
  std::array<char, 256> buffer{};
  while (fgets(buffer.data(), buffer.size(), pipe.get()) != nullptr)
    out += buffer.data();
  const int status = pclose(pipe.release());
  return {WEXITSTATUS(status), out};
}

TEST(SpellpathCli, HeadlessRunStepsTheFramesAndExitsCleanly) {
  const CommandResult run = Spellpath("--headless --frames 120 --seed 7 --data-dir " +
                                      testing::TempDir() + "spellpath_cli_data");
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
                           BadArgs{{"--hands", "A,B,C"}, "not 'A,B,C'"},
                           BadArgs{{"--touches"}, "--touches needs a touch script file"},
                           BadArgs{{"--autoplay", "--touches", "t.txt"}, "give one of them"}}) {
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
  for (const char* option : {"--headless", "--levels N", "--frames N", "--seed S", "--data-dir DIR",
                             "--hands RIGHT[,LEFT]", "--trace", "--pause-every N", "--version",
                             "--help", "--autoplay", "--touches FILE"}) {
    EXPECT_NE(help.find(option), std::string::npos) << option;
  }
}

TEST(SpellpathCli, ABadTouchScriptIsAnErrorThatNamesItsLine) {
  const std::string script = testing::TempDir() + "spellpath_bad_touches.txt";
  std::ofstream(script) << "press 0 at 10 10 frame 1\nwave 0\n";
  const CommandResult bad = Spellpath("--headless --frames 1 --touches " + script);
  EXPECT_EQ(bad.exitCode, 2);
  EXPECT_NE(bad.out.find("--touches: " + script + ": line 2"), std::string::npos) << bad.out;
  const CommandResult missing = Spellpath("--headless --frames 1 --touches /nonexistent/t.txt");
  EXPECT_EQ(missing.exitCode, 2);
  EXPECT_NE(missing.out.find("--touches: cannot read /nonexistent/t.txt"), std::string::npos)
      << missing.out;
}

TEST(SpellpathCli, AnUnknownHandIsAnError) {
  const CommandResult run = Spellpath("--headless --frames 1 --hands IceHand,FistHand --data-dir " +
                                      testing::TempDir() + "spellpath_cli_hands");
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.out.find("--hands: no hand has the id 'FistHand'; the hands are: AirHand,"),
            std::string::npos)
      << run.out;
}

}  // namespace
