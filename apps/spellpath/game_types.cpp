#include "apps/spellpath/game_types.h"

#include "game/core/pooling/content_types.h"
#include "game/core/utility/content_types.h"
#include "game/enemies/content_types.h"

namespace spellpath {

void RegisterGameTypes() {
  Pooling::RegisterContentTypes();
  Utility::RegisterContentTypes();
  Enemies::RegisterContentTypes();
}

}  // namespace spellpath
