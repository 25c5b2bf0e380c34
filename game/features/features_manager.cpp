#include "game/features/features_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "game/core/hub/hub.h"
#include "game/progression/player_profile.h"

namespace Features {

namespace {

using Data::Features::Feature;
using Data::Features::FeatureData;
using Profile::PlayerProfile;

engine::Ref<FeaturesManager>& TheInstance() {
  static engine::Ref<FeaturesManager> instance;
  return instance;
}

const Feature kNoFeature{};

int CeilToInt(float value) {
  return static_cast<int>(std::ceil(value));
}

}  // namespace

void FeaturesManager::Describe(engine::assets::TypeDescription<FeaturesManager>& d) {
  d.Field("_config", &FeaturesManager::_config)
      .Field("_defaultRightHand", &FeaturesManager::_defaultRightHand)
      .Field("_defaultLeftHand", &FeaturesManager::_defaultLeftHand);
}

FeaturesManager* FeaturesManager::Instance() {
  return TheInstance().Get();
}

int FeaturesManager::GetProgressForLevel(const Feature& feature) {
  const int levels = std::max(feature.LevelsToUnlock, 1);
  return CeilToInt(100.0f / static_cast<float>(levels));
}

int FeaturesManager::PairCount() const {
  return _config != nullptr ? static_cast<int>(_config->AllFeatures().size()) : 0;
}

const Feature& FeaturesManager::PairAt(int index) const {
  if (PairCount() == 0) return kNoFeature;
  return _config->AllFeatures()[static_cast<std::size_t>(std::clamp(index, 0, PairCount() - 1))];
}

bool FeaturesManager::IsUnlocked(const Feature& feature) const {
  const auto& owned = PlayerProfile::UnlockedHandIds();
  return feature.FirstHand != nullptr && feature.SecondHand != nullptr &&
         owned.Contains(feature.FirstHand->Id()) && owned.Contains(feature.SecondHand->Id());
}

void FeaturesManager::Awake() {
  if (TheInstance() && TheInstance() != this) {
    engine::Destroy(GetGameObject());
    return;
  }
  TheInstance() = this;
  GiveDefaultHands();
  CheckUnlockingFeature();
}

void FeaturesManager::GiveDefaultHands() {
  if (!PlayerProfile::UnlockedHandIds().Empty()) return;
  if (_defaultRightHand != nullptr) {
    PlayerProfile::UnlockedHandIds().Add(_defaultRightHand->Id());
    PlayerProfile::SetSelectedRightHandId(_defaultRightHand->Id());
  }
  if (_defaultLeftHand != nullptr) {
    PlayerProfile::UnlockedHandIds().Add(_defaultLeftHand->Id());
    PlayerProfile::SetSelectedLeftHandId(_defaultLeftHand->Id());
  }
}

void FeaturesManager::CheckUnlockingFeature() {
  const int count = PairCount();
  if (count == 0) return;
  FeatureData data = PlayerProfile::UnlockingFeatureData();
  int first = 0;
  while (first < count && IsUnlocked(PairAt(first)))
    ++first;
  if (first == count) {
    // Every pair is owned, some perhaps crafted before their turn: the record rests at the end.
    data = FeatureData{count - 1, 100};
  } else if (first != data.Index) {
    data = FeatureData{first, 0};
  } else if (data.Progress < 0 || data.Progress >= 100) {
    engine::Log::Warning("FeaturesManager:: The stored progress " + std::to_string(data.Progress) +
                         " % of the locked pair " + std::to_string(first) +
                         " is out of range; it starts again from 0 %.");
    data.Progress = 0;
  }
  PlayerProfile::SetUnlockingFeatureData(data);
}

bool FeaturesManager::HasLockedFeatures() const {
  const FeatureData data = PlayerProfile::UnlockingFeatureData();
  return PairCount() > 0 && (data.Progress < 100 || data.Index < PairCount() - 1);
}

Feature FeaturesManager::GetUnlockingFeature() const {
  return PairAt(PlayerProfile::UnlockingFeatureData().Index);
}

int FeaturesManager::AddProgressForLevel() {
  return AddProgress(GetProgressForLevel(GetUnlockingFeature()));
}

int FeaturesManager::AddProgress(int addition) {
  if (!HasLockedFeatures()) return 0;
  FeatureData data = PlayerProfile::UnlockingFeatureData();
  const int remaining = 100 - data.Progress;
  const int added = std::clamp(addition, 1, remaining);
  data.Progress += added;
  PlayerProfile::SetUnlockingFeatureData(data);
  if (data.Progress == 100) {
    Unlock(PairAt(data.Index));
    SwitchToNextFeature(data);
  }
  return added;
}

void FeaturesManager::Unlock(const Feature& feature) {
  auto& owned = PlayerProfile::UnlockedHandIds();
  auto& fresh = PlayerProfile::NewHandsIds();
  for (const Data::Hands::HandConfig* hand : {feature.FirstHand, feature.SecondHand}) {
    if (hand != nullptr && owned.Add(hand->Id())) fresh.Add(hand->Id());
  }
  for (const Data::Hands::HandConfig* hand : {feature.FirstHand, feature.SecondHand}) {
    if (hand != nullptr) Data::Hub::HandUnlocked.OnNext(hand->Id());
  }
}

void FeaturesManager::SwitchToNextFeature(const FeatureData& data) {
  const int count = PairCount();
  if (data.Index >= count - 1) return;
  for (int next = data.Index + 1; next < count; ++next) {
    if (!IsUnlocked(PairAt(next))) {
      PlayerProfile::SetUnlockingFeatureData(FeatureData{next, 0});
      return;
    }
  }
  PlayerProfile::SetUnlockingFeatureData(FeatureData{count - 1, 100});
}

Feature FeaturesManager::GetLastUnlockedFeature() const {
  const FeatureData data = PlayerProfile::UnlockingFeatureData();
  if (data.Progress >= 100 && data.Index == PairCount() - 1) return PairAt(data.Index);
  return PairAt(data.Index - 1);
}

int FeaturesManager::LevelsToNextFeature() const {
  const FeatureData data = PlayerProfile::UnlockingFeatureData();
  const float perLevel = static_cast<float>(GetProgressForLevel(GetUnlockingFeature()));
  return CeilToInt(static_cast<float>(100 - data.Progress) / perLevel);
}

int FeaturesManager::LevelsToPrevFeature() const {
  const FeatureData data = PlayerProfile::UnlockingFeatureData();
  const float perLevel = static_cast<float>(GetProgressForLevel(GetUnlockingFeature()));
  return CeilToInt(static_cast<float>(data.Progress) / perLevel) + 1;
}

}  // namespace Features
