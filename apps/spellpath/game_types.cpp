#include "apps/spellpath/game_types.h"

#include "engine/anim/content_types.h"
#include "engine/nav/content_types.h"
#include "engine/physics/content_types.h"
#include "engine/ragdoll/content_types.h"
#include "engine/services/project_settings.h"
#include "game/core/audio/content_types.h"
#include "game/core/pooling/content_types.h"
#include "game/core/tweening/content_types.h"
#include "game/core/utility/content_types.h"
#include "game/enemies/content_types.h"
#include "game/environment/content_types.h"
#include "game/environment/fx/content_types.h"
#include "game/environment/obstacles/content_types.h"
#include "game/features/content_types.h"
#include "game/hands/content_types.h"
#include "game/level/content_types.h"
#include "game/objects/content_types.h"
#include "game/progression/crafting/content_types.h"
#include "game/progression/skins/content_types.h"
#include "game/services/content_types.h"
#include "game/ui/content_types.h"
#include "game/ui/craft_lab/content_types.h"
#include "game/ui/lab/content_types.h"
#include "game/ui/leaderboard/content_types.h"
#include "game/ui/rate_us/content_types.h"
#include "game/ui/screens/content_types.h"

namespace spellpath {

void RegisterGameTypes() {
  engine::services::RegisterContentTypes();
  engine::physics::RegisterContentTypes();
  engine::nav::RegisterContentTypes();
  engine::anim::RegisterContentTypes();
  engine::ragdoll::RegisterContentTypes();
  Pooling::RegisterContentTypes();
  Utility::RegisterContentTypes();
  Levels::RegisterObjectTypes();
  Audio::RegisterContentTypes();
  Tweening::RegisterContentTypes();
  Enemies::RegisterContentTypes();
  FX::RegisterContentTypes();
  Envirnoment::RegisterContentTypes();
  Hands::RegisterContentTypes();
  Envirnoment::RegisterObstacleTypes();
  Skins::RegisterContentTypes();
  Features::RegisterContentTypes();
  Crafting::RegisterContentTypes();
  UI::RegisterContentTypes();
  UI::Screens::RegisterContentTypes();
  UI::Lab::RegisterContentTypes();
  UI::CraftLab::RegisterContentTypes();
  UI::Leaderboard::RegisterContentTypes();
  UI::RateUs::RegisterContentTypes();
  Services::RegisterContentTypes();
  Levels::RegisterContentTypes();
}

}  // namespace spellpath
