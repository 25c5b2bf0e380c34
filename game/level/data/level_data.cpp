#include "game/level/data/level_data.h"

namespace Data::Levels {

void LevelData::Describe(engine::assets::TypeDescription<LevelData>& d) {
  d.Field("_completionReward", &LevelData::_completionReward,
          engine::assets::InRange(0, MaxCompletionReward))
      .Field("_sceneName", &LevelData::_sceneName)
      .Field("_skybox", &LevelData::_skybox);
}

}  // namespace Data::Levels
