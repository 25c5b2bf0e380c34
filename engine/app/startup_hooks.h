#pragma once

#include <functional>
#include <vector>

namespace engine {
class World;
}

namespace engine::app {

// Static start-up work of the game, run once per boot on the main thread: the first list before
// the main scene loads (so that components can read what it sets up when they wake), then the
// world's own settings once it exists (still before the main scene), then the last list right
// after the main scene has loaded (before the first frame).
struct StartupHooks {
  std::vector<std::function<void()>> beforeFirstSceneLoad;
  std::vector<std::function<void(World&)>> worldCreated;
  std::vector<std::function<void()>> afterFirstSceneLoad;
};

}  // namespace engine::app
