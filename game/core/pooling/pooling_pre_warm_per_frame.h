#pragma once

#include <unordered_map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/math/math.h"
#include "game/core/pooling/pool_data.h"

namespace Pooling {

// Fills pools a few copies per frame instead of all at once, while `PoolingExt`'s
// `ShouldPreloadOverTime` allows it (until then it only waits).
class PoolingPreWarmPerFrame : public engine::Component {
 public:
  engine::Vector3 InitializeAtPos{2000.0f, 2000.0f, 2000.0f};

  static void Describe(engine::assets::TypeDescription<PoolingPreWarmPerFrame>& d);

 protected:
  void Start() override;

 private:
  engine::Routine PreloadOverFrames();

  int _objectsPerFrame = 10;
  int _skipFirstFrames = 10;
  std::vector<PoolData> _cookObjects;
  std::unordered_map<const engine::assets::Template*, int> _quantityToSpawn;
  std::vector<PoolData> _objectToPreload;
};

}  // namespace Pooling
