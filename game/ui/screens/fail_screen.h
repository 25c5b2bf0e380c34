#pragma once

#include <string>

#include "engine/assets/describe.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/audio/audio_event.h"
#include "game/core/data/contracts.h"
#include "game/core/tweening/tweener.h"

namespace UI {

// After a failed level: fades in with "Level {0}" and the fail sound; its restart button goes
// back to the lobby (only while shown). It asks for no interstitial.
class FailScreen final : public engine::Component, public Data::Contracts::IInterstitialListener {
 public:
  static void Describe(engine::assets::TypeDescription<FailScreen>& d);

  bool IsActive() const noexcept { return _isActive; }
  const std::string& LevelFailedFormat() const noexcept { return _levelFailedStr; }

  void InterstitialAdClosedEvent() override {}
  void InterstitialAdShowFailedEvent() override {}

 protected:
  void Awake() override;

 private:
  void Show();
  void Hide();
  void OnRestart();

  engine::Ref<engine::GameObject> _root;
  engine::Ref<engine::ui::Text> _levelFailedText;
  std::string _levelFailedStr = "Level {0}";
  engine::Ref<Tweening::ABTweener> _fadeTweener;
  engine::Ref<engine::ui::Button> _restartBtn;
  const Audio::AudioEvent* _failSound = nullptr;
  bool _isActive = false;
};

}  // namespace UI
