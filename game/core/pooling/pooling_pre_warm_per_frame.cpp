/*
 * Tops up pools in small batches from a routine launched by `Start`. `Start` first notes the
 * wanted count for each template; the routine then works through its own copy of the list, one
 * batch per frame, and drops entries that are full or cannot be served. It ends when that copy is
 * empty.
 */
#include "game/core/pooling/pooling_pre_warm_per_frame.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/wait.h"
#include "game/core/pooling/auto_pooler.h"
#include "game/core/pooling/pooling_ext.h"

namespace Pooling {

void PoolingPreWarmPerFrame::Describe(engine::assets::TypeDescription<PoolingPreWarmPerFrame>& d) {
  d.Field("InitializeAtPos", &PoolingPreWarmPerFrame::InitializeAtPos)
      .Field("_objectsPerFrame", &PoolingPreWarmPerFrame::_objectsPerFrame)
      .Field("_skipFirstFrames", &PoolingPreWarmPerFrame::_skipFirstFrames)
      .Field("_cookObjects", &PoolingPreWarmPerFrame::_cookObjects);
}

void PoolingPreWarmPerFrame::Start() {
  for (const PoolData& data : _cookObjects) {
    // Keyed by template alone, so the last entry wins: with 5 and then 20 listed for one template,
    // both entries aim for 20.
    if (data.Template != nullptr) _quantityToSpawn[data.Template] = data.NumberOfObjects;
  }
  StartRoutine(PreloadOverFrames());
}

engine::Routine PoolingPreWarmPerFrame::PreloadOverFrames() {
  _objectToPreload = _cookObjects;
  for (int i = 0; i < _skipFirstFrames; ++i)
    co_await engine::Wait::NextFrame();
  while (!_objectToPreload.empty()) {
    // Checked once per pass, so switching it off lets the pass under way finish.
    if (!PoolingExt::ShouldPreloadOverTime()) {
      co_await engine::Wait::NextFrame();
      continue;
    }
    // Going backwards keeps the indices still to visit valid when entry `i` is erased.
    for (std::size_t i = _objectToPreload.size(); i-- > 0;) {
      const PoolData data = _objectToPreload[i];
      GenericPooler* pooler = nullptr;
      switch (data.PoolType) {
        case PoolType::GenericPooler:
          pooler = PoolingExt::Generic();
          break;
        case PoolType::AutoPooler:
          pooler = PoolingExt::Auto();
          break;
        case PoolType::None:
          throw std::out_of_range("PoolingPreWarmPerFrame:: a pre-warm entry has no pool type");
      }
      // The entry is dropped for good, without using up a frame, if its pooler is not registered
      // by its turn.
      if (pooler == nullptr || data.Template == nullptr) {
        _objectToPreload.erase(_objectToPreload.begin() + static_cast<std::ptrdiff_t>(i));
        continue;
      }
      const int wanted = _quantityToSpawn[data.Template];
      const int total = pooler->GetTotalObjectCount(*data.Template);
      if (total >= wanted) {
        _objectToPreload.erase(_objectToPreload.begin() + static_cast<std::ptrdiff_t>(i));
      } else {
        // With 25 wanted, 20 present and 10 per frame, min(10, 5) asks for 5, so the target is not
        // overshot.
        pooler->InitializeObjects(*data.Template, std::min(_objectsPerFrame, wanted - total),
                                  InitializeAtPos, data.PoolType == PoolType::AutoPooler);
      }
      co_await engine::Wait::NextFrame();
    }
    // This wait comes on top of the one after each entry: a pass over three unfinished entries
    // takes four frames.
    co_await engine::Wait::NextFrame();
  }
}

}  // namespace Pooling
