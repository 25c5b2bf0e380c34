#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/describe.h"
#include "engine/core/component.h"
#include "game/progression/skins/skin_config.h"
#include "game/progression/skins/skin_config_list.h"

namespace Hands {

// What the player calls on a hand slot: a small component that turns touches into calls on its
// hand. Controllers start with control off.
class HandController : public engine::Component {
 public:
  static void Describe(engine::assets::TypeDescription<HandController>& d);

  // The id of the hand's configuration; none for the switch hand (or a hand without one).
  virtual std::optional<std::string> HandId() const = 0;
  virtual void SetHandSkin(const Skins::HandSkinConfig* config) = 0;
  // Starts or stops reacting to touches; the same state again changes nothing.
  virtual void ToggleControl(bool state) = 0;
  // Puts the hand (and its aim) back to rest.
  virtual void ResetAim() = 0;

  bool HasSkins() const noexcept { return _skinList != nullptr; }
  const Skins::SkinConfigList* SkinList() const noexcept { return _skinList; }
  // Wears the skin of that id from the hand's list (its default for an unknown id). Without a
  // list, or for a skin that is not a hand's, it reports and changes nothing.
  void SetHandSkin(std::string_view id);

 private:
  const Skins::SkinConfigList* _skinList = nullptr;
};

}  // namespace Hands
