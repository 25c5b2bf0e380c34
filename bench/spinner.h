#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/core/update/updatables.h"

namespace bench {

// The updatable of the dispatch benchmarks. Its body lives in its own file, so that neither loop
// can see it and inline it: both make a real virtual call, as game code does.
class Spinner final : public UpdateSys::IUpdatable {
 public:
  void OnSystemUpdate(float deltaTime) override;
  float Angle() const { return angle_; }

 private:
  float angle_ = 0.0f;
};

std::vector<std::unique_ptr<Spinner>> MakeSpinners(std::int64_t count);

}  // namespace bench
