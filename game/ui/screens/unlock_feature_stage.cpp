#include "game/ui/screens/unlock_feature_stage.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/wait.h"
#include "game/core/hub/hub.h"
#include "game/features/features_manager.h"

namespace UI {

namespace {

void Show(const engine::Ref<engine::ui::Button>& button, bool shown) {
  if (button) button->GetGameObject().SetActive(shown);
}

}  // namespace

void UnlockFeatureStage::Describe(engine::assets::TypeDescription<UnlockFeatureStage>& d) {
  d.Field("_noThanksBtnDelay", &UnlockFeatureStage::_noThanksBtnDelay)
      .Field("_unlockFeatureUI", &UnlockFeatureStage::_unlockFeatureUI)
      .Field("_continueBtn", &UnlockFeatureStage::_continueBtn)
      .Field("_unlockNow", &UnlockFeatureStage::_unlockNow)
      .Field("_tryHandBtn", &UnlockFeatureStage::_tryHandBtn)
      .Field("_noThanksBtn", &UnlockFeatureStage::_noThanksBtn);
}

void UnlockFeatureStage::Awake() {
  if (_unlockFeatureUI) {
    BindToLifetime(
        _unlockFeatureUI->AnimationComplete.Subscribe([this] { OnAnimationComplete(); }));
  }
  if (_continueBtn) BindToLifetime(_continueBtn->OnClick().AddListener([this] { Complete(); }));
  if (_noThanksBtn) BindToLifetime(_noThanksBtn->OnClick().AddListener([this] { Complete(); }));
  if (_unlockNow) BindToLifetime(_unlockNow->OnClick().AddListener([this] { OnUnlockNow(); }));
  if (_tryHandBtn) BindToLifetime(_tryHandBtn->OnClick().AddListener([this] { OnTryHand(); }));
}

void UnlockFeatureStage::Toggle(bool state) {
  GetGameObject().SetActive(state);
  _isCompleted = !state;
  if (!state) return;
  Features::FeaturesManager* manager = Features::FeaturesManager::Instance();
  if (manager == nullptr || !manager->HasLockedFeatures() || !_unlockFeatureUI) {
    if (manager != nullptr && manager->HasLockedFeatures()) {
      engine::Log::Warning("UnlockFeatureStage:: \"" + GetGameObject().Path() +
                           "\" has no unlock widget; the stage is skipped");
    }
    Complete();
    return;
  }
  HideButtons();
  _feature = manager->GetUnlockingFeature();
  _unlockFeatureUI->Setup();
  _unlockFeatureUI->AddProgessForLevel();
}

void UnlockFeatureStage::OnAnimationComplete() {
  if (_isCompleted) return;
  OfferButtons();
}

void UnlockFeatureStage::OfferButtons() {
  StopAllRoutines();
  HideButtons();
  if (_unlockFeatureUI && _unlockFeatureUI->NewFeatureUnlocked()) {
    Show(_tryHandBtn, true);
    return;
  }
  Show(_unlockNow, true);
  StartRoutine(ShowNoThanksLater());
}

engine::Routine UnlockFeatureStage::ShowNoThanksLater() {
  co_await engine::Wait::Seconds(_noThanksBtnDelay);
  Show(_noThanksBtn, true);
}

void UnlockFeatureStage::HideButtons() {
  Show(_continueBtn, false);
  Show(_unlockNow, false);
  Show(_tryHandBtn, false);
  Show(_noThanksBtn, false);
}

void UnlockFeatureStage::OnUnlockNow() {
  if (_videoPending) return;
  _videoPending = true;
  StopAllRoutines();
  HideButtons();
  Data::Hub::ShowRewardedVideo.OnNext(this);
}

void UnlockFeatureStage::RewardedVideoAdRewardedEvent() {
  if (!IsActiveAndEnabled() || _isCompleted || !_unlockFeatureUI) {
    // The stage has gone meanwhile: the video was still watched, so the pair is still paid.
    if (Features::FeaturesManager* manager = Features::FeaturesManager::Instance())
      manager->CompleteProgress();
    return;
  }
  HideButtons();
  _unlockFeatureUI->AddFullProgress();
}

void UnlockFeatureStage::RewardedVideoAdClosedEvent() {
  _videoPending = false;
  if (_isCompleted) return;
  if (_unlockFeatureUI && _unlockFeatureUI->AnimationIsPlaying()) return;
  HideButtons();
  Show(_continueBtn, true);
}

void UnlockFeatureStage::RewardedVideoAdShowFailedEvent() {
  _videoPending = false;
  if (_isCompleted) return;
  OfferButtons();
}

void UnlockFeatureStage::OnTryHand() {
  const Data::Features::Feature feature = _feature;
  Complete();
  Data::Hub::ToggleLab.OnNext(true);
  Data::Hub::IntroduceFeature.OnNext(feature);
}

}  // namespace UI
