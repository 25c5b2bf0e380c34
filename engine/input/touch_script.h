#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"

namespace engine::input {

struct ParsedTouchScript;

// Touches written down ahead of time, for headless runs: tests and bots drive the game with them
// exactly as fingers would. Frames count from the first frame stepped after the script is fed to
// the input system (frame 0).
//
// Each stroke is one finger from touch-down to lift: it presses at its start position in its
// start frame, then goes through its steps one frame at a time (a move reaches its target in
// equal steps over its frames; a hold stays put), then lifts (or is cancelled) in the frame after
// the last step. A stroke without an end stays down.
//
//   TouchScript script;
//   script.Press(0, {540, 300}, 10).MoveTo({800, 300}, 6).Hold(3).Release();
//
// The same as text, one command a line ('#' starts a comment):
//
//   press 0 at 540 300 frame 10
//   move 0 to 800 300 over 6
//   hold 0 for 3
//   release 0
//
// `move` and `hold` apply to the finger's open stroke; `release` and `cancel` end it.
class TouchScript {
 public:
  enum class End { None, Release, Cancel };

  struct Step {
    Vector2 to{0.0f};
    int frames = 1;
  };

  struct Stroke {
    int finger = 0;
    int startFrame = 0;
    Vector2 start{0.0f};
    std::vector<Step> steps;
    End end = End::None;

    // Frames from touch-down to the last step (0 for a stroke without steps).
    int StepFrames() const;
    // Where the finger is `frame` frames after its start frame (steps interpolated).
    Vector2 PositionAt(int frame) const;
  };

  // Starts a new stroke of `finger`. Steps and the end apply to the stroke started last.
  TouchScript& Press(int finger, Vector2 at, int frame);
  TouchScript& MoveTo(Vector2 to, int frames);
  TouchScript& Hold(int frames);
  TouchScript& Release();
  TouchScript& Cancel();

  const std::vector<Stroke>& Strokes() const noexcept { return strokes_; }
  bool Empty() const noexcept { return strokes_.empty(); }

  // Reads the text form. On the first bad line it stops and says which line and why.
  static ParsedTouchScript Parse(std::string_view text);

 private:
  Stroke* Open();

  std::vector<Stroke> strokes_;
};

struct ParsedTouchScript {
  std::optional<TouchScript> script;
  std::string error;  // "line 3: ...", when the text is not a script
};

}  // namespace engine::input
