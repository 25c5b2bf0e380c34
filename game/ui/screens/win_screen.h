#pragma once

#include <string>
#include <vector>

#include "engine/assets/describe.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/text.h"
#include "game/core/data/contracts.h"
#include "game/core/data/level_meta_data.h"
#include "game/core/tweening/tweener.h"
#include "game/ui/screens/screen_stage.h"

namespace UI {

// After a won level: `_levelCompleteDelay` seconds after `LevelComplete` it shows "Level {0}
// completed!" and its stages one after another, in list order; after the last it fires
// `RequestLobbyTransition`, which hides it. Every hiding of a shown screen requests one
// interstitial. A lobby transition or a rate-us request during the delay cancels the show, so
// the screen never opens over the next level's lobby. A screen without stages warns and goes
// back to the lobby right after showing.
//
// Showing turns every stage off first and then stage 0 on, because a stage may complete inside
// its own `Toggle(true)` and move the screen on at once.
class WinScreen final : public engine::Component, public Data::Contracts::IInterstitialListener {
 public:
  static void Describe(engine::assets::TypeDescription<WinScreen>& d);

  bool IsActive() const noexcept { return _isActive; }
  int CurrentStage() const noexcept { return _currentStage; }
  const std::vector<engine::Ref<ScreenStage>>& Stages() const noexcept { return _stages; }
  const std::string& LevelCompleteFormat() const noexcept { return _levelCompleteStr; }
  // A show is waiting for its delay.
  bool ShowPending() const { return static_cast<bool>(_pendingShow); }

  void InterstitialAdClosedEvent() override {}
  void InterstitialAdShowFailedEvent() override {}

 protected:
  void Awake() override;

 private:
  engine::Routine ShowAfterDelay();
  void CancelPendingShow();
  void Show();
  void Hide();
  void OnStageCompleted(int index);
  void ToggleStage(int index, bool state);

  engine::Ref<engine::GameObject> _root;
  engine::Ref<Tweening::ABTweener> _fadeTweener;
  engine::Ref<engine::ui::Text> _levelCompleteText;
  std::string _levelCompleteStr = "Level {0} completed!";
  float _levelCompleteDelay = 2.0f;
  std::vector<engine::Ref<ScreenStage>> _stages;
  bool _isActive = false;
  Data::Levels::LevelMetaData _metaData;
  int _currentStage = 0;
  engine::RoutineHandle _pendingShow;
};

}  // namespace UI
