/*
 * Resolves a skin id to a hand skin and passes it to the virtual SetHandSkin overload, where the
 * concrete controller applies it.
 */
#include "game/hands/control/hand_controller.h"

#include "engine/core/log.h"
#include "game/core/utility/engine_ext.h"

namespace Hands {

void HandController::Describe(engine::assets::TypeDescription<HandController>& d) {
  d.Field("_skinList", &HandController::_skinList);
}

void HandController::SetHandSkin(std::string_view id) {
  if (_skinList == nullptr) {
    engine::Log::Warning(Utility::EngineExt::ComponentName(*this) + "has no skin list; skin \"" +
                         std::string(id) + "\" is not worn.");
    return;
  }
  const Skins::SkinConfig* skin = _skinList->GetById(id);
  // The cast also returns null for a null input, so one check covers both a missing skin and one
  // of another type.
  const auto* handSkin = dynamic_cast<const Skins::HandSkinConfig*>(skin);
  if (handSkin == nullptr) {
    engine::Log::Warning(Utility::EngineExt::ComponentName(*this) + "skin \"" + std::string(id) +
                         "\" of " + _skinList->AssetPath() +
                         " is not a hand skin; the hand keeps its look.");
    return;
  }
  SetHandSkin(handSkin);
}

}  // namespace Hands
