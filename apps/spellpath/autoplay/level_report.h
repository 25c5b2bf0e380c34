#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/subscription.h"

namespace Autoplay {

// One line for every level that ends, as the headless program prints them:
//
//   level <shown number> <scene name> <completed|failed> time=<s> kills=<n> coins=<balance>
//
// The shown number is the one the player sees (the level's `VisualLevelIndex` + 1), the time the
// game seconds from the level's start to its end with two decimals, the kills the enemies that
// died in between, and the coins the player's balance once the level is over (its reward paid).
class LevelReport {
 public:
  using Sink = std::function<void(std::string_view line)>;

  explicit LevelReport(Sink sink);

  std::int64_t LevelsEnded() const noexcept { return ended_; }

 private:
  void End(const char* outcome);

  Sink sink_;
  engine::CompositeDisposable subscriptions_;
  std::string sceneName_;
  int shownNumber_ = 0;
  bool started_ = false;
  float startTime_ = 0.0f;
  int kills_ = 0;
  std::int64_t ended_ = 0;
};

}  // namespace Autoplay
