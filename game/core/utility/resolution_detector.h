#pragma once

#include "engine/math/math.h"
#include "engine/ui/rect.h"

namespace Utility {

// The screen as it was when the main scene had loaded: its size in pixels and the safe area
// (the part no notch or rounded corner covers; the whole screen where the device reports none).
// Captured once by a start-up hook; before that, the input system's default screen.
class ResolutionDetector {
 public:
  static float Width();
  static float Height();
  static engine::ui::Rect SafeArea();

  // The start-up hook (after the first scene has loaded).
  static void Capture();
};

}  // namespace Utility
