#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/services/ad_presenter.h"

namespace spellpath {

// Hands chosen by id before a run, as in the laboratory: the right hand, and the left one if
// given.
struct HandChoice {
  std::string right;
  std::optional<std::string> left;
};

// What the command line asks for.
struct Options {
  bool showVersion = false;
  bool showHelp = false;
  bool headless = false;
  std::int64_t frames = 600;
  bool framesGiven = false;  // a window runs until closed unless given
  std::optional<std::uint64_t> seed;
  // Where the player's profile lives instead of the usual persistent data folder.
  std::optional<std::string> dataDir;
  // A headless run raises the pause notification every this many frames; 0 never.
  std::int64_t pauseEvery = 0;
  // The window's size in points (540 x 960 unless given) and whether it fills the screen.
  int windowWidth = 540;
  int windowHeight = 960;
  bool fullscreen = false;
  // Where a window run writes its last frame as PNG.
  std::optional<std::string> screenshot;
  // A window run starts with the game's splash unless told not to.
  bool splash = true;

  // Headless play with the autoplay player: stop once this many levels have ended, instead of
  // after `frames`.
  std::optional<std::int64_t> levels;
  std::optional<HandChoice> hands;
  // Print every hub signal as it fires.
  bool trace = false;

  // How a headless run's ads answer: the answers to successive rewarded videos (the last one
  // repeated; none: the reward, then closed) and the frames from a request to its answer.
  std::vector<Services::RewardedOutcome> adAnswers;
  std::int64_t adDelay = 1;
  // Remote values for the ad service, a JSON file keyed by the remote keys.
  std::optional<std::string> remoteConfig;
  // The window is played by the autoplay player, as a headless run is.
  bool autoplay = false;
  // A touch script (the input module's text form) plays instead of the autoplay player or the
  // mouse.
  std::optional<std::string> touches;
  // The danger flash, level fades and camera shakes; off, the run plays the same.
  bool screenFeedback = true;
  // Debug options set or pressed, in order, once the first level is generated: a name, and the
  // value for a value option. `debugHelp` lists them instead.
  struct DebugSetting {
    std::string name;
    std::optional<std::string> value;
  };
  std::vector<DebugSetting> debug;
  bool debugHelp = false;
};

struct ParsedOptions {
  std::optional<Options> options;
  std::string error;  // set when `options` is empty
};

// Reads the command line. An option that has no effect in the run asked for is an error: the
// window's own with --headless, a headless run's own without it.
ParsedOptions ParseOptions(const std::vector<std::string>& args);

// Every option with its help, by the runs it works in.
std::string Usage();

}  // namespace spellpath
