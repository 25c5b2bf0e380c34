#pragma once

#include "engine/rx/subject.h"

namespace engine::services {

// The application's focus and pause notifications, raised by whichever backend runs the game:
// a phone's system pauses an app it sends to the background, a window loses focus. Every backend
// raises a pause before the process ends in an orderly way, so that work is saved.
class AppEvents {
 public:
  // false: focus was lost; true: it came back.
  static inline engine::rx::Subject<bool> FocusChanged;
  // true: the application is being paused (or is about to exit); false: it resumed.
  static inline engine::rx::Subject<bool> PauseChanged;

  static void RaiseFocus(bool hasFocus) { FocusChanged.OnNext(hasFocus); }
  static void RaisePause(bool paused) { PauseChanged.OnNext(paused); }
};

}  // namespace engine::services
