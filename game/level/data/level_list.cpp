/*
 * Binds the content field `_availableLevels` to the flat level list.
 */
#include "game/level/data/level_list.h"

namespace Data::Levels {

void LevelList::Describe(engine::assets::TypeDescription<LevelList>& d) {
  d.Field("_availableLevels", &LevelList::_availableLevels);
}

}  // namespace Data::Levels
