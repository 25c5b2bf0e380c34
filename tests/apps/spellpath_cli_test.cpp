#include <unistd.h>

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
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
  // Compares the whole output, so any extra line on stdout or stderr fails the test.
  EXPECT_EQ(Spellpath("--version").out, "spellpath " SPELLPATH_VERSION "\n");
  const CommandResult bad = Spellpath("--frames lots");
  EXPECT_EQ(bad.exitCode, 2);
  EXPECT_NE(bad.out.find("--frames needs a whole number of frames, 0 or more, not 'lots'"),
            std::string::npos);
  EXPECT_NE(bad.out.find("usage: spellpath"), std::string::npos);
}

struct BadArgs {
  std::vector<std::string> args;
  // Only a part of the message; the test searches for it in the full error text.
  const char* error;
};

TEST(SpellpathOptions, RejectsWhatItCannotUse) {
  for (const BadArgs& c :
       {BadArgs{{"--fly"}, "unknown option '--fly'"},
        BadArgs{{"--frames"}, "--frames needs a number of frames"},
        BadArgs{{"--frames", "-3"}, "0 or more, not '-3'"},
        BadArgs{{"--seed", "x1"}, "--seed needs a whole number"},
        BadArgs{{"--levels", "0"}, "1 or more, not '0'"},
        BadArgs{{"--levels", "3", "--frames", "9"}, "give one of them"},
        BadArgs{{"--hands"}, "--hands needs a hand id"},
        BadArgs{{"--hands", ",IceHand"}, "as RIGHT or RIGHT,LEFT"},
        BadArgs{{"--hands", "IceHand,"}, "as RIGHT or RIGHT,LEFT"},
        BadArgs{{"--hands", "A,B,C"}, "not 'A,B,C'"}, BadArgs{{"--ads"}, "--ads needs answers"},
        BadArgs{{"--ads", "rewarded,skipped"}, "not 'rewarded,skipped'"},
        BadArgs{{"--ads", "closed,"}, "not 'closed,'"}, BadArgs{{"--ads", ""}, "not ''"},
        BadArgs{{"--ad-delay", "0"}, "1 or more, not '0'"},
        BadArgs{{"--ad-delay", "2x"}, "not '2x'"},
        BadArgs{{"--remote-config"}, "--remote-config needs a file name"},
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
  EXPECT_TRUE(parsed.options->adAnswers.empty());
  EXPECT_EQ(parsed.options->adDelay, 1);
  const auto rightOnly = spellpath::ParseOptions({"--hands", "AirHand"});
  ASSERT_TRUE(rightOnly.options);
  EXPECT_EQ(rightOnly.options->hands->left, std::nullopt);
}

TEST(SpellpathOptions, ReadsTheAdScriptInOrder) {
  using Services::RewardedOutcome;
  const auto parsed =
      spellpath::ParseOptions({"--headless", "--ads", "failed,closed-rewarded,closed,rewarded",
                               "--ad-delay", "4", "--remote-config", "pacing.json"});
  ASSERT_TRUE(parsed.options) << parsed.error;
  EXPECT_EQ(
      parsed.options->adAnswers,
      (std::vector<RewardedOutcome>{RewardedOutcome::Failed, RewardedOutcome::ClosedThenRewarded,
                                    RewardedOutcome::Closed, RewardedOutcome::RewardedThenClosed}));
  EXPECT_EQ(parsed.options->adDelay, 4);
  EXPECT_EQ(parsed.options->remoteConfig, "pacing.json");
}

// Each set of options as the window reads it, and with --headless after it; an empty text
// means accepted.
struct RunCase {
  std::vector<std::string> args;
  const char* inWindow;
  const char* inHeadless;
};

TEST(SpellpathOptions, AnOptionWorksInBothRunsOrIsRefusedWhereItHasNoEffect) {
  for (const RunCase& c : {
           RunCase{{"--frames", "5", "--seed", "3", "--data-dir", "d", "--hands", "IceHand",
                    "--trace", "--no-feedback", "--remote-config", "r.json", "--touches", "t.txt"},
                   "",
                   ""},
           RunCase{{"--levels", "2", "--autoplay"}, "", ""},
           RunCase{{"--version", "-h"}, "", ""},
           RunCase{{"--pause-every", "5"},
                   "--pause-every needs --headless: the window pauses with Escape and when it is "
                   "minimised",
                   ""},
           RunCase{
               {"--ads", "closed"}, "--ads needs --headless: the window shows its own videos", ""},
           RunCase{{"--ad-delay", "3"}, "--ad-delay needs --headless:", ""},
           RunCase{{"--window", "720x1280"},
                   "",
                   "--window needs the window; it cannot go with --headless"},
           RunCase{{"--fullscreen"}, "", "--fullscreen needs the window"},
           RunCase{{"--no-splash"}, "", "--no-splash needs the window"},
           RunCase{{"--frames", "5", "--screenshot", "a.png"}, "", "--screenshot needs the window"},
           // The first misplaced option is named; a bad value is named before any of them.
           RunCase{{"--fullscreen", "--ads", "closed", "--no-splash"},
                   "--ads needs --headless",
                   "--fullscreen needs the window"},
           RunCase{{"--fullscreen", "--ads", "watched"}, "not 'watched'", "not 'watched'"},
       }) {
    for (const bool headless : {false, true}) {
      std::vector<std::string> args = c.args;
      if (headless) args.push_back("--headless");
      const std::string expected = headless ? c.inHeadless : c.inWindow;
      SCOPED_TRACE(args[0] + (headless ? " headless" : " in the window"));
      const auto parsed = spellpath::ParseOptions(args);
      if (expected.empty()) {
        EXPECT_TRUE(parsed.options) << parsed.error;
      } else {
        EXPECT_FALSE(parsed.options);
        EXPECT_NE(parsed.error.find(expected), std::string::npos) << parsed.error;
      }
    }
  }
}

TEST(SpellpathCli, ABadOrMisplacedOptionPrintsTheUsageAndExitsWithTwo) {
  for (const auto& [args, error] :
       {std::pair{"--headless --ads watched", "not 'watched'"},
        std::pair{"--ads closed", "--ads needs --headless: the window shows its own videos"}}) {
    const CommandResult run = Spellpath(args);
    EXPECT_EQ(run.exitCode, 2) << args;
    // One line says why, then the usage.
    const std::size_t lineEnd = run.out.find('\n');
    EXPECT_NE(run.out.substr(0, lineEnd).find(error), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("usage: spellpath"), lineEnd + 1) << run.out;
  }
}

// Interstitials at every stop, so that the trace has ad lines to show; one key is wrong.
TEST(SpellpathCli, AdAnswersAreTracedAndTwoRunsPrintTheSame) {
  const std::string dir = testing::TempDir() + "spellpath_cli_ads";
  const std::string config = testing::TempDir() + "spellpath_cli_remote.json";
  std::ofstream(config) << R"({"int_grace_time": 0, "int_grace_level": 0, "INT_in_stage": true,
                               "cooldown_between_INTs": "none"})";
  std::string outputs[2];
  for (std::string& out : outputs) {
    std::filesystem::remove_all(dir);
    const CommandResult run = Spellpath(
        "--headless --levels 1 --seed 5 --trace --ad-delay 3 "
        "--ads closed,failed --remote-config " +
        config + " --data-dir " + dir);
    EXPECT_EQ(run.exitCode, 0) << run.out;
    out = run.out;
  }
  EXPECT_EQ(outputs[0], outputs[1]);
  EXPECT_NE(outputs[0].find(" interstitial shown\n"), std::string::npos) << outputs[0];
  EXPECT_NE(outputs[0].find("the key \"cooldown_between_INTs\" needs a number (double)"),
            std::string::npos);
}

TEST(SpellpathCli, HelpListsEveryOption) {
  const std::string help = Spellpath("--help").out;
  for (const char* option : {"--headless",
                             "--levels N",
                             "--frames N",
                             "--seed S",
                             "--data-dir DIR",
                             "--hands RIGHT[,LEFT]",
                             "--trace",
                             "--pause-every N",
                             "--ads ANSWER[,ANSWER...]",
                             "--ad-delay N",
                             "--remote-config FILE",
                             "--version",
                             "--help",
                             "--autoplay",
                             "--touches FILE",
                             "--no-feedback",
                             "--window WxH",
                             "--fullscreen",
                             "--no-splash",
                             "--screenshot FILE.png",
                             "--debug NAME[=VALUE]"}) {
    EXPECT_NE(help.find(option), std::string::npos) << option;
  }
}

TEST(SpellpathCli, ABadTouchScriptIsAnErrorThatNamesItsLine) {
  const std::string script = testing::TempDir() + "spellpath_bad_touches.txt";
  std::ofstream(script) << "press 0 at 10 10 frame 1\nwave 0\n";
  // A folder of its own: another game may hold the usual one.
  const std::string run = "--headless --frames 1 --data-dir " + Scratch("spellpath_cli_touches");
  const CommandResult bad = Spellpath(run + " --touches " + script);
  EXPECT_EQ(bad.exitCode, 2);
  EXPECT_NE(bad.out.find("--touches: " + script + ": line 2"), std::string::npos) << bad.out;
  const CommandResult missing = Spellpath(run + " --touches /nonexistent/t.txt");
  EXPECT_EQ(missing.exitCode, 2);
  EXPECT_NE(missing.out.find("--touches: cannot read /nonexistent/t.txt"), std::string::npos)
      << missing.out;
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

namespace {

int CountOf(const std::string& text, const std::string& part) {
  int count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
    ++count;
  return count;
}

}  // namespace

TEST(SpellpathDebugOptions, EachOperationRunsOnceTheFirstLevelIsGenerated) {
  struct Case {
    const char* settings;
    std::vector<const char*> lines;  // in this order, after the first level's generation
  };
  const Case cases[] = {
      {"--debug AddThousandSoftCurrency",
       {"hub 1 SoftCurrencyChanged 1000", "hub 1 ForceRefreshSoftCurrency"}},
      {"--debug RemoveThousandSoftCurrency",
       {"hub 1 SoftCurrencyChanged 0", "hub 1 ForceRefreshSoftCurrency"}},
      {"--debug CompleteLevel", {"hub 1 LevelProgressChanged 1", "hub 1 PlayerFinished"}},
      {"--debug FailLevel", {"hub 1 EnemyAttack"}},
      {"--debug SpecifiedLocation=2 --debug SpecifiedLevel=2 --debug LoadSpecifiedLevel",
       {"hub 1 RequestLobbyTransition", "LevelGenerationStarted \"Level_Yard\""}},
      {"--debug UnlcokAllHands",
       {"hub 1 HandUnlocked \"LightHand\"", "hub 1 HandUnlocked \"MeltHand\""}},
      {"--debug KillEnemies", {"KillEnemies: no level is at a stop"}},
  };
  for (const Case& c : cases) {
    const std::string dir = Scratch("spellpath_cli_debug");
    std::filesystem::remove_all(dir);
    const CommandResult run = Spellpath("--headless --frames 30 --seed 3 --trace " +
                                        std::string(c.settings) + " --data-dir " + dir);
    EXPECT_EQ(run.exitCode, 0) << c.settings << "\n" << run.out;
    std::size_t at = run.out.find("LevelGenerationCompleted");
    ASSERT_NE(at, std::string::npos) << run.out;
    for (const char* line : c.lines) {
      at = run.out.find(line, at);
      EXPECT_NE(at, std::string::npos) << c.settings << ": no " << line << " after\n" << run.out;
    }
  }
  const std::string dir = Scratch("spellpath_cli_debug_all");
  std::filesystem::remove_all(dir);
  const CommandResult all =
      Spellpath("--headless --frames 5 --trace --debug UnlcokAllHands --data-dir " + dir);
  EXPECT_EQ(CountOf(all.out, " HandUnlocked "), 18) << all.out;
  const CommandResult again =
      Spellpath("--headless --frames 5 --trace --debug UnlcokAllHands --data-dir " + dir);
  EXPECT_EQ(CountOf(again.out, " HandUnlocked "), 0) << "owned hands are left alone\n" << again.out;
}

TEST(SpellpathDebugOptions, UnknownNamesAndValuesOutOfRangeAreUsageErrors) {
  const std::string dir = Scratch("spellpath_cli_debug_bad");
  struct Case {
    const char* setting;
    const char* message;
  };
  const Case cases[] = {
      {"Nope", "no debug option is named \"Nope\""},
      {"SpecifiedLocation=0", "\"SpecifiedLocation\" takes unsigned values from 1 to 2"},
      {"SpecifiedLocation=x", "\"x\" is not an unsigned value"},
      {"SpecifiedLevel", "\"SpecifiedLevel\" needs a value"},
      {"FailLevel=1", "\"FailLevel\" is a button and takes no value"},
  };
  for (const Case& c : cases) {
    const CommandResult run =
        Spellpath("--headless --frames 1 --debug " + std::string(c.setting) + " --data-dir " + dir);
    EXPECT_EQ(run.exitCode, 2) << c.setting << "\n" << run.out;
    EXPECT_NE(run.out.find(c.message), std::string::npos) << c.setting << "\n" << run.out;
  }
  const CommandResult help = Spellpath("--headless --debug help --data-dir " + dir);
  EXPECT_EQ(help.exitCode, 0) << help.out;
  EXPECT_NE(help.out.find("unsigned Levels/SpecifiedLocation [1 .. 2] default 1"),
            std::string::npos)
      << help.out;
  EXPECT_NE(help.out.find("button Currency/AddThousandSoftCurrency (cheat)"), std::string::npos);
  EXPECT_NE(help.out.find("button Gameplay/DisableHitMuscle"), std::string::npos);
}
