#pragma once

#include <unordered_map>
#include <vector>

#include "engine/math/math.h"
#include "game/core/pooling/pool_data.h"
#include "game/core/utility/singleton.h"

namespace Pooling {

// Fills pools in advance from a list in the scene, far from the play area, when it starts.
class PoolingPreWarmer : public Utility::Singleton<PoolingPreWarmer> {
 public:
  engine::Vector3 InitializeAtPos{2000.0f, 2000.0f, 2000.0f};

  static void Describe(engine::assets::TypeDescription<PoolingPreWarmer>& d);

  // Pre-warms the entry at once and keeps it in the list: a new template is added, a known one
  // has its entry replaced.
  void AddPrewarmEntry(const PoolData& data);
  const std::vector<PoolData>& CookObjects() const noexcept { return _cookObjects; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  void PreWarm(const PoolData& data);

  std::vector<PoolData> _cookObjects;
  std::unordered_map<const engine::assets::Template*, PoolData> _lookup;
};

}  // namespace Pooling
