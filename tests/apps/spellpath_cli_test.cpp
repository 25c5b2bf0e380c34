#include <gtest/gtest.h>

#include <array>
#include <cstdio>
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
                           BadArgs{{"--seed", "x1"}, "--seed needs a whole number"}}) {
    const auto parsed = spellpath::ParseOptions(c.args);
    EXPECT_FALSE(parsed.options);
    EXPECT_NE(parsed.error.find(c.error), std::string::npos) << parsed.error;
  }
  const auto ok = spellpath::ParseOptions({"--headless", "--seed", "18446744073709551615"});
  ASSERT_TRUE(ok.options);
  EXPECT_EQ(*ok.options->seed, 18446744073709551615ull);
}

}  // namespace
