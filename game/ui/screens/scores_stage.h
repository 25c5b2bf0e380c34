#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/assets/describe.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/callback_list.h"
#include "engine/ui/text.h"
#include "game/core/data/contracts.h"
#include "game/ui/screens/screen_stage.h"
#include "game/ui/widgets/resizable_text.h"

namespace UI {

// The win screen's coin reward: "+{0}" with the coins the level brought, a continue button, and
// a multiply button that asks for a rewarded video (its click runs `OnRewardBtnClicked`, wired
// in scene data). A granted reward adds what the multiplier makes on top of the coins the level
// already credited, shows the multiplied number and completes the stage; a closed video
// completes it too (once), and a failed one brings the continue button back. One video is asked
// for at a time, and one reward paid per showing.
class ScoresStage final : public ScreenStage,
                          public Data::Contracts::IRewardedVideoListener,
                          public engine::ui::CallbackReceiver {
 public:
  static void Describe(engine::assets::TypeDescription<ScoresStage>& d);

  void Toggle(bool state) override;
  void OnRewardBtnClicked();

  Data::Analytics::RVShowReason ShowReason() const override {
    return Data::Analytics::RVShowReason::Multiplier;
  }
  void RewardedVideoAdClosedEvent() override;
  void RewardedVideoAdRewardedEvent() override;
  void RewardedVideoAdShowFailedEvent() override;
  bool ShowErrorPopup() const override { return true; }

  std::span<const std::string_view> CallbackMethods() const override;
  void OnCallback(std::string_view method) override;

  std::int64_t LevelReward() const noexcept { return _levelReward; }

 protected:
  void Awake() override;

 private:
  void ShowContinue(bool shown);

  engine::Ref<ResizableText> _coinsText;
  engine::Ref<engine::ui::Button> _continueBtn;
  float _rewardMultiplier = 10.0f;
  engine::Ref<engine::ui::Button> _rewardBtn;
  engine::Ref<engine::ui::Text> _multiplierText;
  std::int64_t _levelReward = 0;
  // A video was asked for and has not been answered yet.
  bool _videoPending = false;
  // This showing's reward was paid.
  bool _rewarded = false;
};

}  // namespace UI
