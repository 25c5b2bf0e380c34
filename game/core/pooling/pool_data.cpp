#include "game/core/pooling/pool_data.h"

namespace Pooling {

void PoolData::Describe(engine::assets::TypeDescription<PoolData>& d) {
  d.Field("Template", &PoolData::Template)
      .Field("NumberOfObjects", &PoolData::NumberOfObjects,
             engine::assets::InRange(0, MaxNumberOfObjects))
      .Field("PoolType", &PoolData::PoolType);
}

}  // namespace Pooling
