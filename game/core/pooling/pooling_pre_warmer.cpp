/*
 * Fills pools from a scene list and takes further entries at run time. `Awake` registers the
 * instance and indexes the list by template, and `Start` then warms each template once through
 * that index. `Start` needs `Awake` to have run, because `at` throws for a template that was not
 * indexed.
 */
#include "game/core/pooling/pooling_pre_warmer.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/core/pooling/pooling_ext.h"

namespace Pooling {

void PoolingPreWarmer::Describe(engine::assets::TypeDescription<PoolingPreWarmer>& d) {
  d.Field("InitializeAtPos", &PoolingPreWarmer::InitializeAtPos)
      .Field("_cookObjects", &PoolingPreWarmer::_cookObjects);
}

void PoolingPreWarmer::Awake() {
  PoolingExt::UseForExtensions(*this);
  for (const PoolData& data : _cookObjects) {
    if (data.Template == nullptr) continue;
    // `emplace` leaves an existing key alone. The pool type is not part of the key, so 10 generic
    // followed by 5 auto copies of one template keeps just the 10 generic.
    if (!_lookup.emplace(data.Template, data).second) {
      engine::Log::Warning("PoolerPreWarmer:: Duplicate of prefab " + data.Template->RootName() +
                           ". Only first one will be used");
    }
  }
}

void PoolingPreWarmer::Start() {
  // Each template once, in list order, with its first entry.
  std::vector<const engine::assets::Template*> done;
  for (const PoolData& data : _cookObjects) {
    if (data.Template == nullptr ||
        std::find(done.begin(), done.end(), data.Template) != done.end()) {
      continue;
    }
    done.push_back(data.Template);
    PreWarm(_lookup.at(data.Template));
  }
}

void PoolingPreWarmer::PreWarm(const PoolData& data) {
  if (data.Template == nullptr) return;
  switch (data.PoolType) {
    case PoolType::AutoPooler:
      PoolingExt::SustainAutoPool(*data.Template, data.NumberOfObjects, InitializeAtPos);
      break;
    case PoolType::GenericPooler:
      PoolingExt::SustainPool(*data.Template, data.NumberOfObjects, InitializeAtPos);
      break;
    // An entry without a pool type is skipped without a message, whereas `PoolingPreWarmPerFrame`
    // throws on one.
    case PoolType::None:
      break;
  }
}

void PoolingPreWarmer::AddPrewarmEntry(const PoolData& data) {
  PreWarm(data);
  if (data.Template == nullptr) return;
  auto [it, added] = _lookup.emplace(data.Template, data);
  if (added) return;
  // The new count replaces the old one and is not added to it: 5 after 10 leaves 5. The first list
  // entry for the template is updated too, so list and index agree.
  it->second = data;
  auto entry = std::find_if(_cookObjects.begin(), _cookObjects.end(),
                            [&](const PoolData& d) { return d.Template == data.Template; });
  if (entry != _cookObjects.end()) *entry = data;
}

}  // namespace Pooling
