/*
 * Exposes the fields of a pre-warm entry by name so that content can fill them.
 */
#include "game/core/pooling/pool_data.h"

namespace Pooling {

void PoolData::Describe(engine::assets::TypeDescription<PoolData>& d) {
  d.Field("Template", &PoolData::Template)
      .Field("NumberOfObjects", &PoolData::NumberOfObjects)
      .Field("PoolType", &PoolData::PoolType);
}

}  // namespace Pooling
