#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "apps/spellpath/options.h"
#include "engine/render/gl/image_file.h"
#include "tests/apps/showcase_content.h"

namespace {

namespace fs = std::filesystem;
using engine::render::gl::Image;

struct CommandResult {
  int exitCode;
  std::string out;
};

CommandResult Shell(const std::string& command) {
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen((command + " 2>&1").c_str(), "r"), pclose);
  std::string out;
  std::array<char, 256> buffer{};
  while (fgets(buffer.data(), buffer.size(), pipe.get()) != nullptr)
    out += buffer.data();
  const int status = pclose(pipe.release());
  return {WEXITSTATUS(status), out};
}

// Plays `frames` frames in a window (under Xvfb where xvfb-run is installed) and reads back the
// last one. Empty, with the reason in `skip`, when there is no window to be had here.
std::optional<Image> Screenshot(const fs::path& content, int frames, std::string& skip) {
  const fs::path file = fs::path(testing::TempDir()) / ("spellpath_" + content.filename().string() +
                                                        "_" + std::to_string(frames) + ".png");
  fs::remove(file);
  std::string command = "SPELLPATH_ASSETS=" + content.string() + " SDL_AUDIODRIVER=dummy ";
  if (std::string(XVFB_RUN).size() > 0)
    command += std::string(XVFB_RUN) + " -a -s '-screen 0 1280x1024x24' ";
  command += std::string(SPELLPATH_EXECUTABLE) + " --frames " + std::to_string(frames) +
             " --seed 11 --screenshot " + file.string() + " --data-dir " + testing::TempDir() +
             "spellpath_window_data";
  const CommandResult run = Shell(command);
  if (run.out.find("a screenshot needs a window, and there is none") != std::string::npos) {
    skip = run.out;
    return std::nullopt;
  }
  EXPECT_EQ(run.exitCode, 0) << run.out;
  EXPECT_NE(run.out.find("ran " + std::to_string(frames) + " frames in the window"),
            std::string::npos)
      << run.out;
  std::string error;
  auto image = engine::render::gl::ReadImage(file, error);
  EXPECT_TRUE(image) << file << ": " << error << "\n" << run.out;
  return image;
}

struct Comparison {
  std::size_t colours = 0;  // in 15-bit colour
  std::size_t changed = 0;  // pixels
  std::size_t total = 0;
};

Comparison Compare(const Image& early, const Image& late) {
  std::set<std::uint32_t> colours;
  Comparison c;
  for (std::size_t i = 0; i + 3 < early.pixels.size() && i + 3 < late.pixels.size(); i += 4) {
    const std::uint8_t* p = &early.pixels[i];
    colours.insert(static_cast<std::uint32_t>(p[0] >> 3) << 10 | (p[1] >> 3) << 5 | (p[2] >> 3));
    const std::uint8_t* q = &late.pixels[i];
    c.changed += (p[0] != q[0] || p[1] != q[1] || p[2] != q[2]) ? 1 : 0;
    ++c.total;
  }
  c.colours = colours.size();
  return c;
}

TEST(SpellpathWindow, AScreenshotShowsTheStopAndItMovesFromFrameToFrame) {
  const fs::path content = testing_support::MakeShowcaseContent(
      fs::path(testing::TempDir()) / "spellpath_window_content", SPELLPATH_ASSETS_DIR,
      SHOWCASE_DIR);
  std::string skip;
  const auto early = Screenshot(content, 45, skip);
  if (!skip.empty()) GTEST_SKIP() << "no OpenGL context can be made here:\n" << skip;
  const auto late = Screenshot(content, 90, skip);
  ASSERT_TRUE(early && late);
  ASSERT_EQ(early->size.width, 540);
  ASSERT_EQ(early->size.height, 960);
  ASSERT_EQ(early->pixels.size(), late->pixels.size());

  // Not blank: the sky, the ground, enemies, beams and the interface make many colours.
  const Comparison c = Compare(*early, *late);
  EXPECT_GT(c.colours, 500u);
  // Particles fly and enemies breathe: a fair part of the picture differs, not all of it.
  EXPECT_GT(c.changed, c.total / 200) << c.changed << " of " << c.total << " pixels changed";
  EXPECT_LT(c.changed, c.total / 2);
}

// The game as it ships: the first level waits in the lobby with its enemies in view.
TEST(SpellpathWindow, TheFirstLevelIsDrawnAndItsEnemiesStir) {
  std::string skip;
  const auto early = Screenshot(SPELLPATH_ASSETS_DIR, 60, skip);
  if (!skip.empty()) GTEST_SKIP() << "no OpenGL context can be made here:\n" << skip;
  const auto late = Screenshot(SPELLPATH_ASSETS_DIR, 120, skip);
  ASSERT_TRUE(early && late);
  const Comparison c = Compare(*early, *late);
  EXPECT_GT(c.colours, 100u) << "the sky, the ground, the scenery and the enemies";
  EXPECT_GT(c.changed, 100u) << "the enemies breathe";
  EXPECT_LT(c.changed, c.total / 4);
}

// One enemy on flat ground, the sun low behind it: its shadow reaches towards the camera.
TEST(SpellpathWindow, TheSunsShadowDarkensTheGroundUnderAnEnemy) {
  const fs::path temp(testing::TempDir());
  const fs::path lit = testing_support::MakeShowcaseContent(temp / "spellpath_shadow_on",
                                                            SPELLPATH_ASSETS_DIR, SHADOW_DIR);
  const fs::path unlit = testing_support::MakeShowcaseContent(temp / "spellpath_shadow_off",
                                                              SPELLPATH_ASSETS_DIR, SHADOW_DIR);
  std::stringstream scene;
  scene << std::ifstream(fs::path(SHADOW_DIR) / "scenes" / "Main.json").rdbuf();
  std::string text = scene.str();
  const std::size_t soft = text.find("\"shadows\": \"Soft\"");
  ASSERT_NE(soft, std::string::npos);
  text.replace(soft, 17, "\"shadows\": \"None\"");
  fs::remove(unlit / "scenes" / "Main.json");
  std::ofstream(unlit / "scenes" / "Main.json") << text;

  std::string skip;
  const auto with = Screenshot(lit, 10, skip);
  if (!skip.empty()) GTEST_SKIP() << "no OpenGL context can be made here:\n" << skip;
  const auto without = Screenshot(unlit, 10, skip);
  ASSERT_TRUE(with && without);
  ASSERT_EQ(with->pixels.size(), without->pixels.size());
  // Pixels of the lower half (the ground before and beside the enemy) that the shadow darkens,
  // and how far from the middle they reach.
  const int w = with->size.width;
  const int h = with->size.height;
  int darker = 0;
  int brighter = 0;
  int top = h;
  for (int y = h / 2; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const std::size_t i = static_cast<std::size_t>((y * w + x) * 4);
      int shadowed = 0;
      int plain = 0;
      for (int c = 0; c < 3; ++c) {
        shadowed += with->pixels[i + static_cast<std::size_t>(c)];
        plain += without->pixels[i + static_cast<std::size_t>(c)];
      }
      if (shadowed < plain - 45) {
        ++darker;
        top = std::min(top, y);
      }
      brighter += shadowed > plain + 6 ? 1 : 0;
    }
  }
  EXPECT_GT(darker, w * h / 200) << "a shadow of a figure's size on the ground";
  EXPECT_LT(darker, w * h / 8) << "not the whole ground";
  EXPECT_LT(top, h * 2 / 3) << "the shadow starts at the enemy's feet";
  EXPECT_LT(brighter, w * h / 1000) << "shadows only take light away";
}

TEST(SpellpathWindow, WithoutADisplayTheGameSaysSoAndPlaysHeadlessButAScreenshotFails) {
  const std::string noDisplay = "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 " +
                                std::string(SPELLPATH_EXECUTABLE) + " --data-dir " +
                                testing::TempDir() + "spellpath_window_data";
  const CommandResult demo = Shell(noDisplay + " --frames 3");
  EXPECT_EQ(demo.exitCode, 0) << demo.out;
  EXPECT_NE(demo.out.find("running the headless demo instead"), std::string::npos) << demo.out;
  EXPECT_NE(demo.out.find("ran 3 frames headless"), std::string::npos) << demo.out;
  const CommandResult shot =
      Shell(noDisplay + " --frames 3 --screenshot " + testing::TempDir() + "never.png");
  EXPECT_EQ(shot.exitCode, 1) << shot.out;
  EXPECT_NE(shot.out.find("a screenshot needs a window, and there is none"), std::string::npos)
      << shot.out;
}

struct OptionCase {
  std::vector<std::string> args;
  const char* error;  // empty: accepted
};

TEST(SpellpathWindow, WindowOptionsAreCheckedWhenRead) {
  for (const OptionCase& c :
       {OptionCase{{"--window", "720x1280", "--fullscreen"}, ""},
        OptionCase{{"--window", "720"}, "--window needs a size such as 540x960"},
        OptionCase{{"--window", "0x100"}, "(1 to 16384 each), not '0x100'"},
        OptionCase{{"--screenshot", "a.png"}, "--screenshot needs --frames N"},
        OptionCase{{"--headless", "--frames", "5", "--screenshot", "a.png"},
                   "it cannot go with --headless"}}) {
    const auto parsed = spellpath::ParseOptions(c.args);
    if (std::string(c.error).empty()) {
      ASSERT_TRUE(parsed.options) << parsed.error;
      EXPECT_EQ(parsed.options->windowWidth, 720);
      EXPECT_EQ(parsed.options->windowHeight, 1280);
      EXPECT_TRUE(parsed.options->fullscreen);
      EXPECT_FALSE(parsed.options->framesGiven);
    } else {
      EXPECT_FALSE(parsed.options);
      EXPECT_NE(parsed.error.find(c.error), std::string::npos) << parsed.error;
    }
  }
}

}  // namespace
