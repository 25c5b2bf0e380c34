#include "game/ui/widgets/splash_screen_blocker.h"

#include "engine/app/startup_splash.h"
#include "engine/core/game_object.h"
#include "engine/input/input_system.h"
#include "game/core/hub/hub.h"
#include "game/core/update/update_system.h"

namespace UI {

void SplashScreenBlocker::Describe(engine::assets::TypeDescription<SplashScreenBlocker>& d) {
  d.Field("_delayBeforeDisable", &SplashScreenBlocker::_delayBeforeDisable)
      .Field("_delayBeforeHiding", &SplashScreenBlocker::_delayBeforeHiding);
}

void SplashScreenBlocker::Awake() {
  BindToLifetime(Data::Hub::LevelGenerationCompleted.Subscribe([this](const auto&) {
    if (_countingDown || _updating || !IsActiveAndEnabled()) return;
    _updating = true;
    UpdateSys::UpdateSystem::StartUpdate(*this);
  }));
}

void SplashScreenBlocker::OnDisable() {
  _updating = false;
  UpdateSys::UpdateSystem::StopUpdate(*this);
}

void SplashScreenBlocker::OnSystemUpdate(float deltaTime) {
  if (auto* input = engine::input::InputSystem::Current()) input->ResetInputAxes();
  if (_countingDown) {
    _delayTimer -= deltaTime;
    if (_delayTimer <= 0.0f) GetGameObject().SetActive(false);
  } else if (engine::app::StartupSplash::IsFinished()) {
    _countingDown = true;
    _delayTimer = _delayBeforeDisable;
  }
}

}  // namespace UI
