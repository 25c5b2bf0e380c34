#pragma once

#include "engine/assets/describe.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/progression/crafting/hands_craft_config.h"
#include "game/ui/widgets/indication.h"

namespace UI {

// The lobby's craft button: its marker shows while the owned hands can craft one not owned.
class CraftLabButton final : public engine::Component {
 public:
  static void Describe(engine::assets::TypeDescription<CraftLabButton>& d);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void ReviseIndication();

  engine::Ref<Indication> _indication;
  const Crafting::HandsCraftConfig* _craftConfig = nullptr;
};

}  // namespace UI
