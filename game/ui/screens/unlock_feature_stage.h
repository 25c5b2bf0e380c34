#pragma once

#include "engine/assets/describe.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/button.h"
#include "game/core/data/contracts.h"
#include "game/features/feature.h"
#include "game/features/unlock_feature_ui.h"
#include "game/ui/screens/screen_stage.h"

namespace UI {

// The win screen's progress towards the next pair of hands. Shown, it adds this level's share and
// animates it; then it offers try-hand if the pair was completed, otherwise unlock-now (a
// rewarded video that completes the pair) and, after `_noThanksBtnDelay` seconds, no-thanks. A
// closed video without a reward leaves only continue. With every pair unlocked the stage
// completes the moment it is shown.
//
// Try-hand introduces the pair this showing worked on (remembered when shown): once a pair is
// completed the features manager moves past pairs that crafting already unlocked, so "the pair
// before the current one" may be another.
class UnlockFeatureStage final : public ScreenStage,
                                 public Data::Contracts::IRewardedVideoListener {
 public:
  static void Describe(engine::assets::TypeDescription<UnlockFeatureStage>& d);

  void Toggle(bool state) override;

  Data::Analytics::RVShowReason ShowReason() const override {
    return Data::Analytics::RVShowReason::Unlock;
  }
  void RewardedVideoAdClosedEvent() override;
  void RewardedVideoAdRewardedEvent() override;
  void RewardedVideoAdShowFailedEvent() override;
  bool ShowErrorPopup() const override { return true; }

  // The pair this showing works on.
  const Data::Features::Feature& ShownFeature() const noexcept { return _feature; }

 protected:
  void Awake() override;

 private:
  void OnAnimationComplete();
  void OfferButtons();
  void HideButtons();
  void OnUnlockNow();
  void OnTryHand();
  engine::Routine ShowNoThanksLater();

  float _noThanksBtnDelay = 2.5f;
  engine::Ref<Features::UnlockFeatureUI> _unlockFeatureUI;
  engine::Ref<engine::ui::Button> _continueBtn;
  engine::Ref<engine::ui::Button> _unlockNow;
  engine::Ref<engine::ui::Button> _tryHandBtn;
  engine::Ref<engine::ui::Button> _noThanksBtn;
  Data::Features::Feature _feature;
  bool _videoPending = false;
};

}  // namespace UI
