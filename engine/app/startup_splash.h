#pragma once

#include "engine/core/world_system.h"

namespace engine {
class World;
}

namespace engine::app {

// The splash a backend shows over the game's first moments (the window shows the game's name
// for about a second). The game asks `IsFinished` to know when the player can see it: true once
// the splash has gone, and true from the first frame when there is none (headless runs, tests,
// a window started without one), so that nothing waits for a splash that never comes.
class StartupSplash final : public WorldSystem {
 public:
  // Whether the current world's splash has gone; true without a world or without a splash.
  static bool IsFinished();
  // A splash now showing in `world`, until `Finish`; the one it has if it has one.
  static StartupSplash& Begin(World& world);

  bool Finished() const noexcept { return finished_; }
  void Finish() noexcept { finished_ = true; }

 private:
  bool finished_ = false;
};

}  // namespace engine::app
