#pragma once

#include "engine/assets/describe.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/ui/widgets/indication.h"

namespace UI {

// The lobby's laboratory button: its marker shows while the player has new hands.
class LabButton final : public engine::Component {
 public:
  static void Describe(engine::assets::TypeDescription<LabButton>& d);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void ReviseIndication();

  engine::Ref<Indication> _indication;
};

}  // namespace UI
