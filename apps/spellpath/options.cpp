#include "apps/spellpath/options.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <string_view>
#include <utility>

namespace spellpath {

namespace {

template <class Int>
bool ParseNumber(std::string_view text, Int& out) {
  const char* end = text.data() + text.size();
  auto [at, error] = std::from_chars(text.data(), end, out);
  return error == std::errc() && at == end;
}

// "RIGHT" or "RIGHT,LEFT", neither empty.
std::optional<HandChoice> ParseHands(const std::string& text) {
  const std::size_t comma = text.find(',');
  // Without a comma, find gives npos and substr then takes the whole text as the right hand.
  HandChoice choice{text.substr(0, comma), std::nullopt};
  if (comma != std::string::npos) choice.left = text.substr(comma + 1);
  // A,B passes and so does A alone. A, fails for its empty left hand, A,B,C because the left part
  // B,C still holds a comma, and ,B for its empty right hand below.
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

// Puts an option's value (empty for a flag) into the options; false when the value is bad.
using Reader = bool (*)(Options&, const std::string&);

template <auto Member, bool Value = true>
bool Flag(Options& options, const std::string&) {
  options.*Member = Value;
  return true;
}

// "help", "NAME" or "NAME=VALUE"; the names and values are checked against the game's options
// once they exist.
bool ReadDebugSetting(Options& options, const std::string& text) {
  if (text == "help") {
    options.debugHelp = true;
    return true;
  }
  const std::size_t equals = text.find('=');
  Options::DebugSetting setting{text.substr(0, equals), std::nullopt};
  if (equals != std::string::npos) setting.value = text.substr(equals + 1);
  if (setting.name.empty()) return false;
  options.debug.push_back(std::move(setting));
  return true;
}

// A file or folder name: anything but empty.
template <auto Member>
bool Name(Options& options, const std::string& text) {
  if (text.empty()) return false;
  options.*Member = text;
  return true;
}

template <auto Member, std::int64_t Least>
bool Whole(Options& options, const std::string& text) {
  std::int64_t number = 0;
  if (!ParseNumber(text, number) || number < Least) return false;
  options.*Member = number;
  return true;
}

bool Frames(Options& options, const std::string& text) {
  options.framesGiven = Whole<&Options::frames, 0>(options, text);
  return options.framesGiven;
}

bool Seed(Options& options, const std::string& text) {
  std::uint64_t seed = 0;
  if (!ParseNumber(text, seed)) return false;
  options.seed = seed;
  return true;
}

bool WindowSize(Options& options, const std::string& text) {
  const auto x = text.find('x');
  if (x == std::string::npos) return false;
  const std::string_view size = text;
  int width = 0;
  int height = 0;
  if (!ParseNumber(size.substr(0, x), width) || !ParseNumber(size.substr(x + 1), height))
    return false;
  if (width < 1 || height < 1 || width > 16384 || height > 16384) return false;
  options.windowWidth = width;
  options.windowHeight = height;
  return true;
}

bool Hands(Options& options, const std::string& text) {
  options.hands = ParseHands(text);
  return options.hands.has_value();
}

bool AdAnswers(Options& options, const std::string& text) {
  auto answers = ParseAdAnswers(text);
  if (!answers) return false;
  options.adAnswers = std::move(*answers);
  return true;
}

// The runs an option has an effect in.
enum class Runs { Both, Headless, Window };

// One option of the command line: the parser and the usage are both made from these.
struct OptionEntry {
  std::string_view name{};
  std::string_view alias{};  // another spelling, or none
  std::string_view value{};  // the value's placeholder; none for a flag
  // A missing value reads "<name> needs <missing>", a bad one "<name> needs <wanted>, not
  // '<value>'"; without `wanted` (a name, bad only when empty) a bad value reads as missing.
  std::string_view missing{};
  std::string_view wanted{};
  Runs runs = Runs::Both;
  std::string_view notHere{};  // why a headless-only option has no effect in the window
  std::string_view help{};
  Reader read = nullptr;
};

// In the usage's order: the options of both runs, then those of headless runs, then the
// window's.
constexpr std::array kOptions{
    OptionEntry{.name = "--headless",
                .help = "run without a window, stepping frames of 1/60 s as fast as possible",
                .read = Flag<&Options::headless>},
    OptionEntry{.name = "--frames",
                .value = "N",
                .missing = "a number of frames",
                .wanted = "a whole number of frames, 0 or more",
                .help = "how many frames of 1/60 s a run steps before it exits: 600 unless given "
                        "in a headless run, while a window runs until closed (not with --levels)",
                .read = Frames},
    OptionEntry{.name = "--levels",
                .value = "N",
                .missing = "a number of levels",
                .wanted = "a whole number of levels, 1 or more",
                .help = "play until N levels have ended, printing a line for each (not with "
                        "--frames)",
                .read = Whole<&Options::levels, 1>},
    OptionEntry{.name = "--seed",
                .value = "S",
                .missing = "a number",
                .wanted = "a whole number from 0 to 18446744073709551615",
                .help = "seed of the game's random generator, so that a run can be replayed",
                .read = Seed},
    OptionEntry{.name = "--data-dir",
                .value = "DIR",
                .missing = "a folder",
                .help = "keep the player's profile in DIR instead of the usual data folder",
                .read = Name<&Options::dataDir>},
    OptionEntry{.name = "--hands",
                .value = "RIGHT[,LEFT]",
                .missing = "a hand id, or two: RIGHT,LEFT",
                .wanted = "a right hand id and at most one left one, as RIGHT or RIGHT,LEFT",
                .help = "select these hands by id first, as in the laboratory; a hand not yet "
                        "unlocked is unlocked",
                .read = Hands},
    OptionEntry{.name = "--debug",
                .value = "NAME[=VALUE]",
                .missing = "a debug option's name, NAME=VALUE, or help",
                .help = "set a debug option or press a debug button once the first level is "
                        "generated, as in the console (repeatable, in order); 'help' lists them",
                .read = ReadDebugSetting},
    OptionEntry{.name = "--trace",
                .help = "print every hub signal as it fires: hub <frame> <signal> [payload], and "
                        "every ad answer: ad <frame> <reason|interstitial> <answer>",
                .read = Flag<&Options::trace>},
    OptionEntry{.name = "--autoplay",
                .help = "the autoplay player plays the window in steps of 1/60 s, exactly as it "
                        "plays a headless run (not with --touches)",
                .read = Flag<&Options::autoplay>},
    OptionEntry{.name = "--touches",
                .value = "FILE",
                .missing = "a touch script file",
                .help = "play a touch script instead of the autoplay player or the mouse (lines "
                        "such as 'press 0 at 540 300 frame 10', 'move 0 to 800 300 over 6', "
                        "'hold 0 for 3', 'release 0'), in pixels of a 1080x1920 screen, scaled "
                        "to the window's size",
                .read = Name<&Options::touches>},
    OptionEntry{.name = "--no-feedback",
                .help = "without the danger flash, level fades and camera shakes (a run plays the "
                        "same with and without them)",
                .read = Flag<&Options::screenFeedback, false>},
    OptionEntry{.name = "--remote-config",
                .value = "FILE",
                .missing = "a file name",
                .help = "remote values for the ad pacing, as JSON: int_grace_time, "
                        "int_grace_level, cooldown_between_INTs, cooldown_after_RVs, "
                        "Show_int_if_fail, INT_in_stage",
                .read = Name<&Options::remoteConfig>},
    OptionEntry{.name = "--version",
                .help = "print the game's version and exit",
                .read = Flag<&Options::showVersion>},
    OptionEntry{.name = "--help",
                .alias = "-h",
                .help = "print this text and exit",
                .read = Flag<&Options::showHelp>},
    OptionEntry{.name = "--pause-every",
                .value = "N",
                .missing = "a number of frames",
                .wanted = "a whole number of frames, 1 or more",
                .runs = Runs::Headless,
                .notHere = "the window pauses with Escape and when it is minimised",
                .help = "pause the game every N frames, as a phone does",
                .read = Whole<&Options::pauseEvery, 1>},
    OptionEntry{.name = "--ads",
                .value = "ANSWER[,ANSWER...]",
                .missing = "answers such as rewarded,failed",
                .wanted = "answers from rewarded, closed-rewarded, closed and failed, joined by "
                          "commas",
                .runs = Runs::Headless,
                .notHere = "the window shows its own videos, which the player answers",
                .help = "how successive rewarded videos end, the last answer repeated: rewarded "
                        "(the reward, then closed), closed-rewarded, closed or failed (rewarded "
                        "unless given)",
                .read = AdAnswers},
    OptionEntry{.name = "--ad-delay",
                .value = "N",
                .missing = "a number of frames",
                .wanted = "a whole number of frames, 1 or more",
                .runs = Runs::Headless,
                .notHere = "the window shows its own videos, which the player answers",
                .help = "frames from an ad request to its answer, 1 or more (1 unless given)",
                .read = Whole<&Options::adDelay, 1>},
    OptionEntry{.name = "--window",
                .value = "WxH",
                .missing = "a size such as 540x960",
                .wanted = "a size such as 540x960 (1 to 16384 each)",
                .runs = Runs::Window,
                .help = "the window's size in points (540x960 unless given)",
                .read = WindowSize},
    OptionEntry{.name = "--fullscreen",
                .runs = Runs::Window,
                .help = "fill the screen",
                .read = Flag<&Options::fullscreen>},
    OptionEntry{.name = "--no-splash",
                .runs = Runs::Window,
                .help = "start without the second of the game's name over the first frames",
                .read = Flag<&Options::splash, false>},
    OptionEntry{.name = "--screenshot",
                .value = "FILE.png",
                .missing = "a file name",
                .runs = Runs::Window,
                .help = "write the last of the N frames as a picture (needs --frames N)",
                .read = Name<&Options::screenshot>},
};

// Every option is read by something, and says what its value and its run need.
static_assert(std::ranges::all_of(kOptions, [](const OptionEntry& entry) {
  return entry.read != nullptr && entry.value.empty() == entry.missing.empty() &&
         (entry.runs == Runs::Headless) == !entry.notHere.empty();
}));

const OptionEntry* FindOption(std::string_view arg) {
  for (const OptionEntry& entry : kOptions) {
    if (arg == entry.name || (!entry.alias.empty() && arg == entry.alias)) return &entry;
  }
  return nullptr;
}

// Why an option given for this run has no effect in it, or nothing.
std::optional<std::string> WrongRun(const OptionEntry& entry, bool headless) {
  const std::string name(entry.name);
  if (entry.runs == Runs::Window && headless)
    return name + " needs the window; it cannot go with --headless";
  if (entry.runs == Runs::Headless && !headless)
    return name + " needs --headless: " + std::string(entry.notHere);
  return std::nullopt;
}

// Options that each work alone but not together.
std::optional<std::string> BadCombination(const Options& options) {
  if (options.screenshot && !options.framesGiven)
    return "--screenshot needs --frames N: the picture is of the last of N frames";
  if (options.autoplay && options.touches)
    return "--autoplay and --touches both play the game: give one of them";
  if (options.framesGiven && options.levels)
    return "--levels and --frames end a run in different ways: give one of them";
  return std::nullopt;
}

// Appends `text` wrapped at the usage's width, its first line going on from `column` and the
// others starting at `indent`.
void AppendWrapped(std::string& out, std::string_view text, std::size_t column,
                   std::size_t indent) {
  constexpr std::size_t kWidth = 80;
  bool lineStart = true;
  for (std::size_t from = 0; from < text.size();) {
    const std::size_t space = std::min(text.find(' ', from), text.size());
    const std::string_view word = text.substr(from, space - from);
    if (!lineStart && column + 1 + word.size() > kWidth) {
      out += '\n';
      out.append(indent, ' ');
      column = indent;
      lineStart = true;
    }
    if (!lineStart) {
      out += ' ';
      ++column;
    }
    out += word;
    column += word.size();
    lineStart = false;
    from = space + 1;
  }
  out += '\n';
}

void AppendOption(std::string& out, const OptionEntry& entry) {
  constexpr std::size_t kHelpColumn = 24;
  std::string term = "  " + std::string(entry.name);
  if (!entry.alias.empty()) term += ", " + std::string(entry.alias);
  if (!entry.value.empty()) term += " " + std::string(entry.value);
  out += term;
  if (term.size() + 2 > kHelpColumn) {
    out += '\n';
    out.append(kHelpColumn, ' ');
  } else {
    out.append(kHelpColumn - term.size(), ' ');
  }
  AppendWrapped(out, entry.help, kHelpColumn, kHelpColumn);
}

}  // namespace

ParsedOptions ParseOptions(const std::vector<std::string>& args) {
  Options options;
  std::vector<const OptionEntry*> given;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const OptionEntry* entry = FindOption(args[i]);
    if (entry == nullptr) return {{}, "unknown option '" + args[i] + "'"};
    const std::string name(entry->name);
    std::string value;
    if (!entry->value.empty()) {
      if (i + 1 >= args.size()) return {{}, name + " needs " + std::string(entry->missing)};
      value = args[++i];
    }
    if (!entry->read(options, value)) {
      if (entry->wanted.empty()) return {{}, name + " needs " + std::string(entry->missing)};
      return {{}, name + " needs " + std::string(entry->wanted) + ", not '" + value + "'"};
    }
    given.push_back(entry);
  }
  for (const OptionEntry* entry : given) {
    if (auto error = WrongRun(*entry, options.headless)) return {{}, std::move(*error)};
  }
  if (auto error = BadCombination(options)) return {{}, std::move(*error)};
  return {options, {}};
}

std::string Usage() {
  std::string usage =
      "usage: spellpath [--headless] [OPTION...]\n"
      "       spellpath --version | --help\n\n";
  AppendWrapped(usage,
                "Without --headless the game plays in a window when there is a display, and runs "
                "the headless demo when there is none. An option that has no effect in a run is "
                "refused there.",
                0, 0);
  constexpr std::array<std::pair<Runs, std::string_view>, 3> kSections{
      {{Runs::Both, "In both runs:"},
       {Runs::Headless, "With --headless only:"},
       {Runs::Window, "In the window only:"}}};
  for (const auto& [runs, heading] : kSections) {
    usage += "\n";
    usage += heading;
    usage += "\n";
    for (const OptionEntry& entry : kOptions) {
      if (entry.runs == runs) AppendOption(usage, entry);
    }
  }
  usage += "\n";
  AppendWrapped(usage,
                "A headless run is played by the autoplay player, or by the script of --touches. "
                "In every run each level that ends prints",
                0, 0);
  usage += "  level <number> <scene> <completed|failed> time=<s> kills=<n> coins=<balance>\n";
  AppendWrapped(usage,
                "with the shown level number, the seconds of game time from its start (two "
                "decimals), the enemies that died in it and the coins held after it. A run of "
                "levels in which no level ends for ten minutes of game time stops there, with "
                "exit code 1.",
                0, 0);
  return usage;
}

}  // namespace spellpath
