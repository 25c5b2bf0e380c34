#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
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

// The command passes through a shell, so it may begin with environment settings, and stderr is
// merged into the captured text.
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
// last one; without the start-up splash unless asked. Empty, with the reason in `skip`, when
// there is no window to be had here.
std::optional<Image> Screenshot(const fs::path& content, int frames, std::string& skip,
                                const std::string& play = "--seed 11", bool splash = false) {
  const fs::path file =
      fs::path(testing::TempDir()) /
      ("spellpath_" + content.filename().string() + "_" + std::to_string(frames) + "_" +
       std::to_string(std::hash<std::string>{}(play)) + (splash ? "_splash" : "") + ".png");
  fs::remove(file);
  std::string command = "SPELLPATH_ASSETS=" + content.string() + " SDL_AUDIODRIVER=dummy ";
  if (std::string(XVFB_RUN).size() > 0)
    command += std::string(XVFB_RUN) + " -a -s '-screen 0 1280x1024x24' ";
  const fs::path data =
      fs::path(testing::TempDir()) / ("spellpath_window_data_" + file.stem().string());
  fs::remove_all(data);
  command += std::string(SPELLPATH_EXECUTABLE) + " --frames " + std::to_string(frames) + " " +
             play + " --screenshot " + file.string() + " --data-dir " + data.string() +
             (splash ? "" : " --no-splash");
  const CommandResult run = Shell(command);
  if (run.out.find("a screenshot needs a window, and there is none") != std::string::npos) {
    skip = run.out;
    return std::nullopt;
  }
  EXPECT_EQ(run.exitCode, 0) << run.out;
  EXPECT_NE(run.out.find("ran " + std::to_string(frames) + " frames in the window"),
            std::string::npos)
      << run.out;
  auto image = engine::render::gl::ReadImage(file);
  if (!image) {
    ADD_FAILURE() << file << ": " << image.Error() << "\n" << run.out;
    return std::nullopt;
  }
  return std::move(image).Value();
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
    colours.insert(static_cast<std::uint32_t>((p[0] >> 3) << 10 | (p[1] >> 3) << 5 | (p[2] >> 3)));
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
  // Screenshot reports its own failures without stopping the test, so both pictures must be known
  // to exist before they are used.
  ASSERT_TRUE(early && late);
  ASSERT_EQ(early->size.width, 540);
  ASSERT_EQ(early->size.height, 960);
  ASSERT_EQ(early->pixels.size(), late->pixels.size());

  // Not blank: the sky, the ground, enemies, beams and the interface make many colours.
  const Comparison c = Compare(*early, *late);
  EXPECT_GT(c.colours, 500u);
  // Particles fly and enemies breathe: a fair part of the picture differs, not all of it.
  EXPECT_GT(c.changed, c.total / 200) << c.changed << " of " << c.total << " pixels changed";
  // Of 540 x 960 = 518400 pixels, more than 2592 and fewer than 259200 have to change.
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
  // The upper limit is tighter than in the test above: under a quarter of the picture may change
  // while the level waits.
  EXPECT_LT(c.changed, c.total / 4);
}

TEST(SpellpathWindow, TheSplashCoversTheFirstSecondAndThenTheGameShows) {
  std::string skip;
  const auto splash = Screenshot(SPELLPATH_ASSETS_DIR, 20, skip, "--seed 11", true);
  if (!skip.empty()) GTEST_SKIP() << "no OpenGL context can be made here:\n" << skip;
  const auto after = Screenshot(SPELLPATH_ASSETS_DIR, 70, skip, "--seed 11", true);
  ASSERT_TRUE(splash && after);
  const std::uint8_t* corner = &splash->pixels[0];
  std::size_t plain = 0;
  for (std::size_t i = 0; i + 3 < splash->pixels.size(); i += 4) {
    const std::uint8_t* p = &splash->pixels[i];
    plain += (p[0] == corner[0] && p[1] == corner[1] && p[2] == corner[2]) ? 1 : 0;
  }
  EXPECT_GT(plain, splash->pixels.size() / 4 * 9 / 10) << "one colour but for the name";
  EXPECT_LT(plain, splash->pixels.size() / 4) << "the name shows";
  EXPECT_GT(Compare(*after, *after).colours, 100u) << "the game, once the splash has gone";
}

// The gallery's moments: the autoplay player's beam fight is a picture of its own, and a dead
// enemy lies on the ground in it.
TEST(SpellpathWindow, AFightInTheWindowLooksNothingLikeThePrompt) {
  std::string skip;
  const auto prompt = Screenshot(SPELLPATH_ASSETS_DIR, 90, skip);
  if (!skip.empty()) GTEST_SKIP() << "no OpenGL context can be made here:\n" << skip;
  const auto fight =
      Screenshot(SPELLPATH_ASSETS_DIR, 400, skip, "--autoplay --hands FireHand --seed 5");
  ASSERT_TRUE(prompt && fight);
  const Comparison c = Compare(*prompt, *fight);
  EXPECT_GT(c.colours, 100u) << "the prompt is not blank";
  EXPECT_GT(Compare(*fight, *prompt).colours, 100u) << "nor is the fight";
  EXPECT_GT(c.changed, c.total / 5) << "the beam, the moved hands and enemies, the prompt gone";
}

// In a landscape window the 3D view keeps its upright shape in the middle, with black bars
// beside it, while the interface keeps to the window's corners.
TEST(SpellpathWindow, ALandscapeWindowLetterboxesTheViewAndAnchorsTheInterface) {
  std::string skip;
  const auto shot = Screenshot(SPELLPATH_ASSETS_DIR, 60, skip, "--seed 11 --window 1280x720");
  if (!skip.empty()) GTEST_SKIP() << "no OpenGL context can be made here:\n" << skip;
  ASSERT_TRUE(shot);
  ASSERT_EQ(shot->size.width, 1280);
  ASSERT_EQ(shot->size.height, 720);
  const auto pixel = [&](int x, int y) {
    return &shot->pixels[4 * (static_cast<std::size_t>(y) * 1280 + static_cast<std::size_t>(x))];
  };
  const auto dark = [&](int x, int y) {
    const std::uint8_t* p = pixel(x, y);
    return p[0] < 8 && p[1] < 8 && p[2] < 8;
  };
  const int view = 720 * 9 / 16;
  for (int y = 150; y < 700; y += 25) {
    EXPECT_TRUE(dark(200, y) && dark(1280 - 200, y)) << "a bar at row " << y;
    EXPECT_TRUE(dark((1280 - view) / 2 - 4, y)) << "the bar reaches the view, row " << y;
    EXPECT_FALSE(dark(640, y)) << "the view at row " << y;
  }
  // The settings gear stays in the window's top-left corner, over the bar.
  int light = 0;
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 100; ++x)
      light += pixel(x, y)[0] > 200 && pixel(x, y)[1] > 200 && pixel(x, y)[2] > 200 ? 1 : 0;
  }
  EXPECT_GT(light, 500) << "the gear's white";
}

// The game's content with its main scene changed by `edit`, in `folder` (made afresh).
fs::path EditedMainScene(const fs::path& folder, const std::function<void(std::string&)>& edit) {
  const fs::path assets(SPELLPATH_ASSETS_DIR);
  fs::remove_all(folder);
  fs::create_directories(folder / "scenes");
  for (const auto& entry : fs::directory_iterator(assets)) {
    if (entry.path().filename() != "scenes")
      fs::create_directory_symlink(entry.path(), folder / entry.path().filename());
  }
  for (const auto& entry : fs::directory_iterator(assets / "scenes")) {
    if (entry.path().filename() != "Main.json")
      fs::create_symlink(entry.path(), folder / "scenes" / entry.path().filename());
  }
  std::stringstream scene;
  scene << std::ifstream(assets / "scenes" / "Main.json").rdbuf();
  std::string text = scene.str();
  edit(text);
  std::ofstream(folder / "scenes" / "Main.json") << text;
  return folder;
}

void Replace(std::string& text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  ASSERT_NE(at, std::string::npos) << from;
  text.replace(at, from.size(), to);
}

// A screen's rectangle in the upper half lent to the laboratory's preview camera, with the fire
// hand on the left stand: the stands draw there, over the lobby, on the preview camera's
// backdrop; below it the lobby's 3D view goes on as before.
TEST(SpellpathWindow, APreviewStandDrawsInTheRectangleItsScreenLendsIt) {
  const fs::path temp(testing::TempDir());
  const auto edit = [](bool lent) {
    return [lent](std::string& text) {
      Replace(
          text, R"({ "template": "templates/hands/preview/empty_hand.json", "id": 711 })",
          R"({ "template": "templates/hands/preview/empty_hand.json", "id": 711, "active": false })");
      Replace(
          text,
          R"({ "template": "templates/hands/preview/fire_hand.json", "id": 714, "active": false })",
          R"({ "template": "templates/hands/preview/fire_hand.json", "id": 714 })");
      // The laboratory would show the player's own left hand on this stand.
      Replace(text, R"("_leftHandPreview": 710, )", "");
      Replace(text, R"(        { "id": 470, "name": "Splash",)",
              std::string(R"(        { "name": "Preview window", "active": )") +
                  (lent ? "true" : "false") + R"(,
          "components": [
            {"type": "RectTransform", "fields": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "anchoredPosition": [0, 150], "sizeDelta": [480, 240]}},
            {"type": "CameraViewport", "fields": {"camera": 702}} ] },
        { "id": 470, "name": "Splash",)");
    };
  };
  const fs::path shown = EditedMainScene(temp / "spellpath_preview_shown", edit(true));
  const fs::path hidden = EditedMainScene(temp / "spellpath_preview_hidden", edit(false));
  std::string skip;
  const auto with = Screenshot(shown, 10, skip);
  if (!skip.empty()) GTEST_SKIP() << "no OpenGL context can be made here:\n" << skip;
  const auto without = Screenshot(hidden, 10, skip);
  ASSERT_TRUE(with && without);
  ASSERT_EQ(with->size.width, 540);
  ASSERT_EQ(with->size.height, 960);
  // The rectangle: 480 x 240 of a 540 x 960 canvas, its centre 150 above the screen's.
  const int left = 30, right = 510, top = 960 / 2 - 150 - 120, bottom = top + 240;
  const auto differs = [&](int x, int y) {
    const std::size_t i = 4 * (static_cast<std::size_t>(y) * 540 + static_cast<std::size_t>(x));
    int d = 0;
    for (std::size_t c = 0; c < 3; ++c)
      d += std::abs(with->pixels[i + c] - without->pixels[i + c]);
    return d > 24;
  };
  const auto backdrop = [&](int x, int y) {
    const std::uint8_t* p =
        &with->pixels[4 * (static_cast<std::size_t>(y) * 540 + static_cast<std::size_t>(x))];
    return p[0] > 190 && p[1] > 195 && p[2] > 205 && p[2] >= p[0];
  };
  int inside = 0, outside = 0, fire = 0;
  for (int y = 0; y < 960; y += 2) {
    for (int x = 0; x < 540; x += 2) {
      const bool in = x >= left && x < right && y >= top && y < bottom;
      if (!in) {
        outside += differs(x, y) ? 1 : 0;
        continue;
      }
      inside += differs(x, y) ? 1 : 0;
      const std::uint8_t* p =
          &with->pixels[4 * (static_cast<std::size_t>(y) * 540 + static_cast<std::size_t>(x))];
      fire += p[0] > 180 && p[1] < 140 && p[2] < 90 ? 1 : 0;
    }
  }
  EXPECT_GT(inside, 240 * 480 / 4 * 9 / 10) << "the whole rectangle is the preview's";
  EXPECT_LT(outside, 540 * 960 / 4 / 200) << "nothing of it outside";
  EXPECT_GT(fire, 200) << "the fire glove on the left stand";
  EXPECT_TRUE(backdrop(left + 4, top + 4) && backdrop(right - 4, bottom - 4)) << "the backdrop";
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

// The environment of a machine without a display: no display variables, no driver chosen, so
// SDL comes up on a driver that shows nothing. Only a screenshot may use that one.
TEST(SpellpathWindow, WithoutADisplayTheGameSaysSoInOneLineAndPlaysHeadless) {
  const std::string game = std::string(SPELLPATH_EXECUTABLE) + " --data-dir " + testing::TempDir() +
                           "spellpath_window_data_" +
                           testing::UnitTest::GetInstance()->current_test_info()->name();
  const std::string noDisplay = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + game;
  const CommandResult demo = Shell(noDisplay + " --frames 3");
  EXPECT_EQ(demo.exitCode, 0) << demo.out;
  EXPECT_NE(demo.out.find("no window (no display"), std::string::npos) << demo.out;
  EXPECT_NE(demo.out.find("running the headless demo instead"), std::string::npos) << demo.out;
  EXPECT_NE(demo.out.find("ran 3 frames headless"), std::string::npos) << demo.out;
  EXPECT_EQ(demo.out.find("in the window"), std::string::npos) << demo.out;
  EXPECT_EQ(std::count(demo.out.begin(), demo.out.end(), '\n'), 2) << "one line, then the run:\n"
                                                                   << demo.out;

  const CommandResult shot = Shell("env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 " + game +
                                   " --frames 3 --screenshot " + testing::TempDir() + "never.png");
  EXPECT_EQ(shot.exitCode, 1) << shot.out;
  EXPECT_NE(shot.out.find("a screenshot needs a window, and there is none"), std::string::npos)
      << shot.out;
}

// No sound card (ALSA asked for a card that is not there): one line says so, none of the sound
// library's own, and the window plays on.
TEST(SpellpathWindow, WithoutASoundCardOneLineSaysSoundIsOffAndTheGamePlays) {
  std::string command = "SDL_AUDIODRIVER=alsa ALSA_CARD=97 ";
  if (std::string(XVFB_RUN).size() > 0)
    command += std::string(XVFB_RUN) + " -a -s '-screen 0 1280x1024x24' ";
  const CommandResult run = Shell(command + SPELLPATH_EXECUTABLE + " --frames 3 --data-dir " +
                                  testing::TempDir() + "spellpath_window_data");
  if (run.out.find("no window") != std::string::npos) GTEST_SKIP() << run.out;
  EXPECT_EQ(run.exitCode, 0) << run.out;
  EXPECT_NE(run.out.find("ran 3 frames in the window"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("sound is off"), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find("ALSA"), run.out.rfind("ALSA")) << "the reason once, nothing else:\n"
                                                         << run.out;
}

// The lines a run prints, without its last (which says where it ran).
std::string PlayedLines(const std::string& out) {
  std::string lines;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);)
    if (!line.starts_with("spellpath: ")) lines += line + "\n";
  return lines;
}

CommandResult Play(const std::string& args, bool window, const std::string& folder) {
  const fs::path data = fs::path(testing::TempDir()) / folder;
  fs::remove_all(data);
  std::string command = "SDL_AUDIODRIVER=dummy ";
  if (window && std::string(XVFB_RUN).size() > 0)
    command += std::string(XVFB_RUN) + " -a -s '-screen 0 1280x1024x24' ";
  command += std::string(SPELLPATH_EXECUTABLE) + (window ? " " : " --headless ") + args +
             " --data-dir " + data.string();
  return Shell(command);
}

bool NoWindow(const CommandResult& run) {
  return run.out.find("running the headless demo instead") != std::string::npos;
}

TEST(SpellpathWindow, TheAutoplayPlayerPlaysTheWindowAsItPlaysHeadless) {
  const std::string args = "--levels 1 --hands FireHand --seed 5 --trace";
  const CommandResult window = Play("--autoplay " + args, true, "spellpath_autoplay_window");
  if (NoWindow(window)) GTEST_SKIP() << "no window can be made here:\n" << window.out;
  const CommandResult headless = Play(args, false, "spellpath_autoplay_headless");
  EXPECT_EQ(window.exitCode, 0) << window.out;
  EXPECT_NE(window.out.find("ran "), std::string::npos) << window.out;
  EXPECT_NE(headless.out.find("level 1 Level_First completed"), std::string::npos) << headless.out;
  EXPECT_EQ(PlayedLines(window.out), PlayedLines(headless.out));
}

TEST(SpellpathWindow, ATouchScriptDrivesTheWindowAsItDrivesAHeadlessRun) {
  const std::string args =
      "--frames 700 --seed 3 --trace --touches " TOUCHES_DIR "/first_fight.txt";
  const CommandResult window = Play(args, true, "spellpath_touches_window");
  if (NoWindow(window)) GTEST_SKIP() << "no window can be made here:\n" << window.out;
  const CommandResult headless = Play(args, false, "spellpath_touches_headless");
  EXPECT_EQ(window.exitCode, 0) << window.out;
  EXPECT_NE(headless.out.find("LevelStarted"), std::string::npos) << "the tap on the prompt";
  EXPECT_NE(headless.out.find("EnemyDied"), std::string::npos) << "the thrown cards";
  EXPECT_EQ(PlayedLines(window.out), PlayedLines(headless.out));
}

struct OptionCase {
  std::vector<std::string> args;
  const char* error;  // empty: accepted
};

TEST(SpellpathWindow, WindowOptionsAreCheckedWhenRead) {
  // In "0x100" the x separates width from height: it means 0 by 100, and the width is below the
  // minimum of 1.
  for (const OptionCase& c :
       {OptionCase{{"--window", "720x1280", "--fullscreen"}, ""},
        OptionCase{{"--window", "720"}, "--window needs a size such as 540x960"},
        OptionCase{{"--window", "0x100"}, "(1 to 16384 each), not '0x100'"},
        OptionCase{{"--screenshot", "a.png"}, "--screenshot needs --frames N"},
        OptionCase{{"--headless", "--frames", "5", "--screenshot", "a.png"},
                   "it cannot go with --headless"}}) {
    const auto parsed = spellpath::ParseOptions(c.args);
    // Only the first case is accepted, so the values expected here are the ones written in it.
    if (std::string(c.error).empty()) {
      ASSERT_TRUE(parsed.options) << parsed.error;
      EXPECT_EQ(parsed.options->windowWidth, 720);
      EXPECT_EQ(parsed.options->windowHeight, 1280);
      EXPECT_TRUE(parsed.options->fullscreen);
      // No --frames was passed, and the parser must record that rather than report a default as
      // given.
      EXPECT_FALSE(parsed.options->framesGiven);
    } else {
      EXPECT_FALSE(parsed.options);
      EXPECT_NE(parsed.error.find(c.error), std::string::npos) << parsed.error;
    }
  }
}

}  // namespace
