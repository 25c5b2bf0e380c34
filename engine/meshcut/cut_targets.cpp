#include "engine/meshcut/cut_targets.h"

#include <algorithm>
#include <memory>

#include "engine/assets/asset_database.h"
#include "engine/core/world.h"

namespace engine::meshcut {

CutTargets& CutTargets::Of(World& world) {
  if (auto* found = world.GetSystem<CutTargets>()) return *found;
  return world.AddSystem(std::make_unique<CutTargets>(assets::AssetDatabase::Default()));
}

void CutTargets::Add(Cuttable& cuttable) {
  cuttables_.push_back(&cuttable);
}

void CutTargets::Remove(Cuttable& cuttable) {
  const auto found = std::find(cuttables_.begin(), cuttables_.end(), &cuttable);
  if (found != cuttables_.end()) cuttables_.erase(found);
}

}  // namespace engine::meshcut
