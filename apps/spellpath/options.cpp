#include "apps/spellpath/options.h"

#include <algorithm>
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

// "RIGHT" or "RIGHT,LEFT", neither empty.
std::optional<HandChoice> ParseHands(const std::string& text) {
  const std::size_t comma = text.find(',');
  HandChoice choice{text.substr(0, comma), std::nullopt};
  if (comma != std::string::npos) choice.left = text.substr(comma + 1);
  const bool leftOk =
      !choice.left || (!choice.left->empty() && choice.left->find(',') == std::string::npos);
  if (choice.right.empty() || !leftOk) return std::nullopt;
  return choice;
}

// "ANSWER[,ANSWER...]", each one of the scripted answers.
std::optional<std::vector<Services::RewardedOutcome>> ParseAdAnswers(const std::string& text) {
  std::vector<Services::RewardedOutcome> answers;
  for (std::size_t from = 0; from <= text.size();) {
    const std::size_t comma = std::min(text.find(',', from), text.size());
    const auto answer = Services::ParseScriptedAnswer(text.substr(from, comma - from));
    if (!answer) return std::nullopt;
    answers.push_back(*answer);
    from = comma + 1;
  }
  return answers;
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
    } else if (arg == "--no-splash") {
      options.splash = false;
    } else if (arg == "--screenshot") {
      if (!value(text) || text.empty()) return {{}, "--screenshot needs a file name"};
      options.screenshot = text;
    } else if (arg == "--levels") {
      std::int64_t levels = 0;
      if (!value(text)) return {{}, "--levels needs a number of levels"};
      if (!ParseNumber(text, levels) || levels < 1) {
        return {{}, "--levels needs a whole number of levels, 1 or more, not '" + text + "'"};
      }
      options.levels = levels;
    } else if (arg == "--hands") {
      if (!value(text)) return {{}, "--hands needs a hand id, or two: RIGHT,LEFT"};
      options.hands = ParseHands(text);
      if (!options.hands) {
        return {{},
                "--hands needs a right hand id and at most one left one, as RIGHT or "
                "RIGHT,LEFT, not '" +
                    text + "'"};
      }
    } else if (arg == "--trace") {
      options.trace = true;
    } else if (arg == "--ads") {
      if (!value(text)) return {{}, "--ads needs answers such as rewarded,failed"};
      auto answers = ParseAdAnswers(text);
      if (!answers) {
        return {{},
                "--ads needs answers from rewarded, closed-rewarded, closed and failed, joined "
                "by commas, not '" +
                    text + "'"};
      }
      options.adAnswers = std::move(*answers);
    } else if (arg == "--ad-delay") {
      if (!value(text)) return {{}, "--ad-delay needs a number of frames"};
      if (!ParseNumber(text, options.adDelay) || options.adDelay < 1) {
        return {{}, "--ad-delay needs a whole number of frames, 1 or more, not '" + text + "'"};
      }
    } else if (arg == "--remote-config") {
      if (!value(text) || text.empty()) return {{}, "--remote-config needs a file name"};
      options.remoteConfig = text;
    } else if (arg == "--autoplay") {
      options.autoplay = true;
    } else if (arg == "--no-feedback") {
      options.screenFeedback = false;
    } else if (arg == "--touches") {
      if (!value(text) || text.empty()) return {{}, "--touches needs a touch script file"};
      options.touches = text;
    } else {
      return {{}, "unknown option '" + arg + "'"};
    }
  }
  if (options.screenshot && options.headless)
    return {{}, "--screenshot needs the window; it cannot go with --headless"};
  if (options.screenshot && !options.framesGiven)
    return {{}, "--screenshot needs --frames N: the picture is of the last of N frames"};
  if (options.autoplay && options.touches)
    return {{}, "--autoplay and --touches both play the game: give one of them"};
  if (options.framesGiven && options.levels) {
    return {{}, "--levels and --frames end a run in different ways: give one of them"};
  }
  return {options, {}};
}

std::string Usage() {
  return "usage: spellpath [--headless] [--levels N | --frames N] [--seed S] [--data-dir DIR]\n"
         "                 [--hands RIGHT[,LEFT]] [--trace] [--pause-every N] [--touches FILE]\n"
         "                 [--ads ANSWER[,ANSWER...]] [--ad-delay N] [--remote-config FILE]\n"
         "       spellpath [--window WxH] [--fullscreen] [--no-splash]\n"
         "                 [--frames N [--screenshot FILE.png]] [--autoplay | --touches FILE] ...\n"
         "       spellpath --version | --help\n"
         "\n"
         "  --headless   run without a window, stepping frames of 1/60 s as fast as possible\n"
         "  --frames N   how many frames a headless run steps (600 unless given)\n"
         "  --levels N   play headless until N levels have ended, printing a line for each\n"
         "  --seed S     seed of the game's random generator, so that a run can be replayed\n"
         "  --data-dir DIR   keep the player's profile in DIR instead of the usual data folder\n"
         "  --pause-every N  pause the game every N frames of a headless run, as a phone does\n"
         "  --no-feedback  without the danger flash, level fades and camera shakes (a run plays\n"
         "               the same with and without them)\n"
         "  --hands RIGHT[,LEFT]  select these hands by id first, as in the laboratory; a\n"
         "               hand not yet unlocked is unlocked\n"
         "  --trace      print every hub signal as it fires: hub <frame> <signal> [payload],\n"
         "               and every ad answer: ad <frame> <reason|interstitial> <answer>\n"
         "  --ads ANSWER[,ANSWER...]  how successive rewarded videos of a headless run end,\n"
         "               the last answer repeated: rewarded (the reward, then closed),\n"
         "               closed-rewarded, closed or failed (rewarded unless given; the\n"
         "               window shows its own videos)\n"
         "  --ad-delay N frames from an ad request to its answer, 1 or more (1 unless given)\n"
         "  --remote-config FILE  remote values for the ad pacing, as JSON: int_grace_time,\n"
         "               int_grace_level, cooldown_between_INTs, cooldown_after_RVs,\n"
         "               Show_int_if_fail, INT_in_stage\n"
         "  --touches FILE  play a touch script instead (lines such as 'press 0 at 540 300 frame\n"
         "               10', 'move 0 to 800 300 over 6', 'hold 0 for 3', 'release 0'), in\n"
         "               pixels of a 1080x1920 screen, scaled to the window's size\n"
         "\n"
         "A headless run is played by the autoplay player. Each level that ends prints\n"
         "  level <number> <scene> <completed|failed> time=<s> kills=<n> coins=<balance>\n"
         "with the shown level number, the seconds of game time from its start (two decimals),\n"
         "the enemies that died in it and the coins held after it. A run of levels in which\n"
         "no level ends for ten minutes of game time stops there, with exit code 1.\n"
         "\n"
         "Without --headless the game plays in a window when there is a display, and runs the\n"
         "headless demo when there is none. A window runs until closed; with --frames N it steps\n"
         "N frames of 1/60 s and exits.\n"
         "  --window WxH   the window's size in points (540x960 unless given)\n"
         "  --fullscreen   fill the screen\n"
         "  --no-splash    start without the second of the game's name over the first frames\n"
         "  --screenshot FILE.png  write the last of the N frames as a picture\n"
         "  --autoplay     the autoplay player plays in the window, in steps of 1/60 s, exactly\n"
         "                 as it plays headless (--levels, --hands and --trace work as there)\n";
}

}  // namespace spellpath
