#pragma once

#include <string>
#include <vector>

#include "tools/icongen/canvas.h"

namespace icongen {

// The middle of a square canvas.
inline constexpr Point kCentre{0.5f, 0.5f};

// A hand as its icons show it: the file stem of its configuration, its element's colour and the
// white glyph drawn on it.
struct HandLook {
  std::string stem;
  Rgba colour;
  Shape glyph;
};

// Every hand of the game, in the order the hand configurations list them by file.
std::vector<HandLook> AllHands();

// Glyphs the interface icons share.
Shape CheckmarkGlyph();
Shape GearGlyph();
Shape PadlockGlyph();

}  // namespace icongen
