#include "game/ui/screens/scores_stage.h"

#include "engine/core/game_object.h"
#include "game/core/hub/hub.h"
#include "game/core/utility/string_cache.h"
#include "game/core/utility/text_format.h"
#include "game/level/player/stats_tracker.h"
#include "game/progression/player_profile.h"
#include "game/ui/screens/reward_text.h"

namespace UI {

void ScoresStage::Describe(engine::assets::TypeDescription<ScoresStage>& d) {
  d.Field("_coinsText", &ScoresStage::_coinsText)
      .Field("_continueBtn", &ScoresStage::_continueBtn)
      .Field("_rewardMultiplier", &ScoresStage::_rewardMultiplier)
      .Field("_rewardBtn", &ScoresStage::_rewardBtn)
      .Field("_multiplierText", &ScoresStage::_multiplierText);
}

void ScoresStage::Awake() {
  if (_continueBtn) BindToLifetime(_continueBtn->OnClick().AddListener([this] { Complete(); }));
  if (_multiplierText) _multiplierText->SetText(MultiplierText(_rewardMultiplier));
}

void ScoresStage::Toggle(bool state) {
  GetGameObject().SetActive(state);
  if (!state) return;
  _isCompleted = false;
  _rewarded = false;
  const Player::StatsTracker* stats = Player::StatsTracker::Instance();
  _levelReward = stats != nullptr ? stats->CollectedCoins() : 0;
  if (_coinsText) {
    _coinsText->SetText(Utility::TextFormat("+{0}", Utility::StringCache::GetString(_levelReward)));
  }
  ShowContinue(true);
}

std::span<const std::string_view> ScoresStage::CallbackMethods() const {
  static constexpr std::string_view kMethods[] = {"OnRewardBtnClicked"};
  return kMethods;
}

void ScoresStage::OnCallback(std::string_view) {
  OnRewardBtnClicked();
}

void ScoresStage::OnRewardBtnClicked() {
  // One video at a time: a second press before the answer would pay the multiplier twice.
  if (_videoPending) return;
  _videoPending = true;
  StopAllRoutines();
  ShowContinue(false);
  Data::Hub::ShowRewardedVideo.OnNext(this);
}

void ScoresStage::RewardedVideoAdRewardedEvent() {
  if (_rewarded) return;
  _rewarded = true;
  const std::int32_t multiplied = MultipliedReward(_rewardMultiplier, _levelReward);
  using Profile::PlayerProfile;
  PlayerProfile::SetSoftCurrency(PlayerProfile::SoftCurrency() + (multiplied - _levelReward));
  if (_coinsText) {
    _coinsText->SetText(Utility::TextFormat("+{0}", Utility::StringCache::GetString(multiplied)));
  }
  Complete();
}

void ScoresStage::RewardedVideoAdClosedEvent() {
  _videoPending = false;
  Complete();
}

void ScoresStage::RewardedVideoAdShowFailedEvent() {
  _videoPending = false;
  ShowContinue(true);
}

void ScoresStage::ShowContinue(bool shown) {
  if (_continueBtn) _continueBtn->GetGameObject().SetActive(shown);
}

}  // namespace UI
