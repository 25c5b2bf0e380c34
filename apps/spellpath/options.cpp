#include "apps/spellpath/options.h"

#include <charconv>
#include <limits>

namespace spellpath {

namespace {

template <class Int>
bool ParseNumber(const std::string& text, Int& out) {
  const char* end = text.data() + text.size();
  auto [at, error] = std::from_chars(text.data(), end, out);
  return error == std::errc() && at == end;
}

}  // namespace

ParsedOptions ParseOptions(const std::vector<std::string>& args) {
  Options options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) return false;
      out = args[++i];
      return true;
    };
    std::string text;
    if (arg == "--version") {
      options.showVersion = true;
    } else if (arg == "--help" || arg == "-h") {
      options.showHelp = true;
    } else if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--frames") {
      if (!value(text)) return {{}, "--frames needs a number of frames"};
      if (!ParseNumber(text, options.frames) || options.frames < 0) {
        return {{}, "--frames needs a whole number of frames, 0 or more, not '" + text + "'"};
      }
      options.framesGiven = true;
    } else if (arg == "--seed") {
      std::uint64_t seed = 0;
      if (!value(text)) return {{}, "--seed needs a number"};
      if (!ParseNumber(text, seed)) {
        return {{},
                "--seed needs a whole number from 0 to " +
                    std::to_string(std::numeric_limits<std::uint64_t>::max()) + ", not '" + text +
                    "'"};
      }
      options.seed = seed;
    } else if (arg == "--data-dir") {
      if (!value(text) || text.empty()) return {{}, "--data-dir needs a folder"};
      options.dataDir = text;
    } else if (arg == "--pause-every") {
      if (!value(text)) return {{}, "--pause-every needs a number of frames"};
      if (!ParseNumber(text, options.pauseEvery) || options.pauseEvery < 1) {
        return {{}, "--pause-every needs a whole number of frames, 1 or more, not '" + text + "'"};
      }
    } else if (arg == "--window") {
      if (!value(text)) return {{}, "--window needs a size such as 540x960"};
      const auto x = text.find('x');
      if (x == std::string::npos || !ParseNumber(text.substr(0, x), options.windowWidth) ||
          !ParseNumber(text.substr(x + 1), options.windowHeight) || options.windowWidth < 1 ||
          options.windowHeight < 1 || options.windowWidth > 16384 || options.windowHeight > 16384) {
        return {{}, "--window needs a size such as 540x960 (1 to 16384 each), not '" + text + "'"};
      }
    } else if (arg == "--fullscreen") {
      options.fullscreen = true;
    } else if (arg == "--screenshot") {
      if (!value(text) || text.empty()) return {{}, "--screenshot needs a file name"};
      options.screenshot = text;
    } else {
      return {{}, "unknown option '" + arg + "'"};
    }
  }
  if (options.screenshot && options.headless)
    return {{}, "--screenshot needs the window; it cannot go with --headless"};
  if (options.screenshot && !options.framesGiven)
    return {{}, "--screenshot needs --frames N: the picture is of the last of N frames"};
  return {options, {}};
}

std::string Usage() {
  return "usage: spellpath [--headless] [--frames N] [--seed S] [--data-dir DIR] [--pause-every "
         "N]\n"
         "       spellpath [--window WxH] [--fullscreen] [--frames N [--screenshot FILE.png]] ...\n"
         "       spellpath --version | --help\n"
         "\n"
         "  --headless   run without a window, stepping frames of 1/60 s as fast as possible\n"
         "  --frames N   how many frames a headless run steps (600 unless given)\n"
         "  --seed S     seed of the game's random generator, so that a run can be replayed\n"
         "  --data-dir DIR   keep the player's profile in DIR instead of the usual data folder\n"
         "  --pause-every N  pause the game every N frames of a headless run, as a phone does\n"
         "\n"
         "Without --headless the game plays in a window when there is a display, and runs the\n"
         "headless demo when there is none. A window runs until closed; with --frames N it steps\n"
         "N frames of 1/60 s and exits.\n"
         "  --window WxH   the window's size in points (540x960 unless given)\n"
         "  --fullscreen   fill the screen\n"
         "  --screenshot FILE.png  write the last of the N frames as a picture\n";
}

}  // namespace spellpath
