#include "game/features/unlock_feature_ui.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "game/core/update/update_system.h"
#include "game/core/utility/engine_ext.h"
#include "game/core/utility/text_format.h"
#include "game/features/features_manager.h"
#include "game/progression/player_profile.h"

namespace Features {

void UnlockFeatureUI::Describe(engine::assets::TypeDescription<UnlockFeatureUI>& d) {
  d.Field("_firstIcon", &UnlockFeatureUI::_firstIcon)
      .Field("_secondIcon", &UnlockFeatureUI::_secondIcon)
      .Field("_firstProgressImage", &UnlockFeatureUI::_firstProgressImage)
      .Field("_secondProgressImage", &UnlockFeatureUI::_secondProgressImage)
      .Field("_firstUnlockAnimation", &UnlockFeatureUI::_firstUnlockAnimation)
      .Field("_secondUnlockAnimation", &UnlockFeatureUI::_secondUnlockAnimation)
      .Field("_progressText", &UnlockFeatureUI::_progressText)
      .Field("_evaluationSpeed", &UnlockFeatureUI::_evaluationSpeed)
      .Field("_maxEvaluationTime", &UnlockFeatureUI::_maxEvaluationTime);
}

FeaturesManager* UnlockFeatureUI::Manager() const {
  FeaturesManager* manager = FeaturesManager::Instance();
  if (manager == nullptr) {
    engine::Log::Warning(Utility::EngineExt::ComponentName(*this) +
                         "No features manager is running; the progress is not shown.");
  }
  return manager;
}

void UnlockFeatureUI::Show(float percent) {
  for (const auto& fill : {_firstProgressImage, _secondProgressImage}) {
    if (fill) fill->SetFillAmount(percent / 100.0f);
  }
  if (_progressText)
    _progressText->SetText(Utility::TextFormat("{0}%", static_cast<int>(std::nearbyint(percent))));
}

void UnlockFeatureUI::Setup() {
  const FeaturesManager* manager = Manager();
  if (manager == nullptr) return;
  const Data::Features::Feature feature = manager->GetUnlockingFeature();
  if (_firstIcon && feature.FirstHand != nullptr) _firstIcon->SetSprite(feature.FirstHand->Icon());
  if (_secondIcon && feature.SecondHand != nullptr)
    _secondIcon->SetSprite(feature.SecondHand->Icon());
  Show(static_cast<float>(Profile::PlayerProfile::UnlockingFeatureData().Progress));
  _newFeatureUnlocked = false;
  for (const auto& animation : {_firstUnlockAnimation, _secondUnlockAnimation}) {
    if (!animation) continue;
    animation->Stop();
    animation->Target().SetLocalScale(engine::Vector3(1.0f));
  }
}

void UnlockFeatureUI::AddProgessForLevel() {
  FeaturesManager* manager = Manager();
  if (manager == nullptr) return;
  const int old = Profile::PlayerProfile::UnlockingFeatureData().Progress;
  const int added = manager->AddProgressForLevel();
  // Nothing added (every pair owned already) unlocks nothing.
  _newFeatureUnlocked = added > 0 && old + added == 100;
  Animate(static_cast<float>(old), static_cast<float>(added));
}

void UnlockFeatureUI::AddFullProgress() {
  FeaturesManager* manager = Manager();
  if (manager == nullptr) return;
  const int old = Profile::PlayerProfile::UnlockingFeatureData().Progress;
  const int added = manager->CompleteProgress();
  _newFeatureUnlocked = added > 0;
  Animate(static_cast<float>(old), static_cast<float>(added));
}

void UnlockFeatureUI::Animate(float from, float by) {
  _progress = from;
  _progressDest = from + by;
  _animationIsPlaying = true;
  // The preferred speed, unless that would take longer than the longest fill allowed. A speed
  // that is not positive (bad settings) jumps to the end at once.
  const bool inTime = _evaluationSpeed > 0.0f && by / _evaluationSpeed <= _maxEvaluationTime;
  _progressSpeed =
      inTime || _maxEvaluationTime <= 0.0f ? _evaluationSpeed : by / _maxEvaluationTime;
  UpdateSys::UpdateSystem::StartUpdate(*this);
}

void UnlockFeatureUI::OnSystemUpdate(float deltaTime) {
  _progress = _progressSpeed > 0.0f
                  ? std::clamp(_progress + _progressSpeed * deltaTime, 0.0f, _progressDest)
                  : _progressDest;
  Show(_progress);
  if (_progress != _progressDest) return;
  _animationIsPlaying = false;
  if (_newFeatureUnlocked) {
    for (const auto& animation : {_firstUnlockAnimation, _secondUnlockAnimation}) {
      if (animation) animation->Play();
    }
  }
  UpdateSys::UpdateSystem::StopUpdate(*this);
  AnimationComplete.OnNext();
}

void UnlockFeatureUI::OnDisable() {
  UpdateSys::UpdateSystem::StopUpdate(*this);
}

}  // namespace Features
