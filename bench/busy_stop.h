#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/app.h"
#include "engine/app/headless_backend.h"
#include "engine/math/math.h"

namespace Enemies {
class Enemy;
}

namespace bench {

// The real game at a busy stop, for whole-frame benchmarks: the main scene and the first level
// booted on a data folder of its own, the level started with the ice beam, `count` enemies of
// `enemyTemplate` in five rows of six in front of the player charging it (the front row in the
// beam's reach, the last far enough back to walk for the whole run), and the finger held on the
// middle of the screen so that the beam fires straight ahead.
class BusyStop {
 public:
  BusyStop(int count, const std::string& enemyTemplate);
  ~BusyStop();
  BusyStop(const BusyStop&) = delete;
  BusyStop& operator=(const BusyStop&) = delete;

  // One frame of the game, with one physics step.
  void Step(int frames = 1) { backend_.Run(*app_, frames); }
  engine::app::App& App() { return *app_; }
  const std::vector<Enemies::Enemy*>& Enemies() const { return enemies_; }
  // Where the player stands.
  engine::Vector3 PlayerPosition() const { return at_; }
  int Alive() const;

 private:
  std::filesystem::path folder_;
  std::unique_ptr<engine::app::App> app_;
  engine::app::HeadlessBackend backend_;
  engine::Vector3 at_{0.0f};
  std::vector<Enemies::Enemy*> enemies_;
};

}  // namespace bench
