#include "game/ui/screens/content_types.h"

#include "engine/assets/type_registry.h"
#include "game/ui/screens/fail_screen.h"
#include "game/ui/screens/game_screen.h"
#include "game/ui/screens/lobby_screen.h"
#include "game/ui/screens/scores_stage.h"
#include "game/ui/screens/unlock_feature_stage.h"
#include "game/ui/screens/win_screen.h"

namespace UI::Screens {

void RegisterContentTypes() {
  auto& registry = engine::assets::TypeRegistry::Global();
  registry.AddComponent<LobbyScreen>("LobbyScreen");
  registry.AddComponent<GameScreen>("GameScreen");
  registry.AddComponent<WinScreen>("WinScreen");
  registry.AddComponent<FailScreen>("FailScreen");
  registry.AddComponent<ScoresStage>("ScoresStage");
  registry.AddComponent<UnlockFeatureStage>("UnlockFeatureStage");
}

}  // namespace UI::Screens
