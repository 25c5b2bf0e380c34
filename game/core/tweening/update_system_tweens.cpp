#include "game/core/tweening/update_system_tweens.h"

#include "engine/tween/tweens.h"
#include "game/core/update/update_system.h"

namespace Tweening {

namespace {

class ManualTweenDriver final : public UpdateSys::IUpdatable {
 public:
  void OnSystemUpdate(float deltaTime) override { engine::tween::Tweens::AdvanceManual(deltaTime); }
};

}  // namespace

void StartUpdateSystemTweens() {
  // One driver for the run; the update system keeps registrations across worlds.
  static ManualTweenDriver driver;
  UpdateSys::UpdateSystem::StartUpdate(driver);
}

}  // namespace Tweening
