#pragma once

#include "engine/assets/describe.h"
#include "engine/core/component.h"
#include "game/features/feature.h"
#include "game/features/unlock_feature_config.h"
#include "game/hands/config/hand_config.h"
#include "game/progression/profile_records.h"

namespace Features {

// New hands reach the player in pairs. The profile's `UnlockingFeatureData` names the pair being
// worked on and its progress in whole percent; every won level adds the pair's share, and at
// 100 % both hands are unlocked, marked new (if the player did not own them yet), announced on
// the hub's `HandUnlocked` (first hand first), and the next locked pair becomes the one worked
// on. As long as a pair is locked the record names a locked pair below 100 %; once every pair is
// unlocked it rests at the last pair with 100 %, and adding progress changes nothing.
//
// One per game: the first to wake becomes `Instance` (a later one removes its object). When it
// wakes it gives a player who owns no hand the two default hands, selected, and moves the record
// to the first locked pair (pairs unlocked by crafting are skipped).
class FeaturesManager final : public engine::Component {
 public:
  static void Describe(engine::assets::TypeDescription<FeaturesManager>& d);

  static FeaturesManager* Instance();

  // A share of 100 % a won level adds to the pair: 100 / levels in single precision, rounded up
  // (3 levels: 34 %, 4: 25 %, 7: 15 %).
  static int GetProgressForLevel(const Data::Features::Feature& feature);

  bool HasLockedFeatures() const;
  // The pair being worked on (an empty one when the list has none).
  Data::Features::Feature GetUnlockingFeature() const;
  // Adds one won level's share; returns the percent added.
  int AddProgressForLevel();
  // Adds progress: at least 1 %, at most what the pair still lacks. Returns the percent added; 0,
  // changing nothing, when every pair is unlocked.
  int AddProgress(int addition);
  // Finishes the current pair.
  int CompleteProgress() { return AddProgress(100); }
  // The pair before the current one: the last pair once all are unlocked.
  Data::Features::Feature GetLastUnlockedFeature() const;
  // Won levels the current pair still needs.
  int LevelsToNextFeature() const;
  // Won levels spent on the current pair, plus one.
  int LevelsToPrevFeature() const;

  const UnlockFeatureConfig* Config() const noexcept { return _config; }
  const Data::Hands::HandConfig* DefaultRightHand() const noexcept { return _defaultRightHand; }
  const Data::Hands::HandConfig* DefaultLeftHand() const noexcept { return _defaultLeftHand; }

 protected:
  void Awake() override;

 private:
  int PairCount() const;
  const Data::Features::Feature& PairAt(int index) const;
  bool IsUnlocked(const Data::Features::Feature& feature) const;
  void GiveDefaultHands();
  void CheckUnlockingFeature();
  void Unlock(const Data::Features::Feature& feature);
  void SwitchToNextFeature(const Data::Features::FeatureData& data);

  const UnlockFeatureConfig* _config = nullptr;
  const Data::Hands::HandConfig* _defaultRightHand = nullptr;
  const Data::Hands::HandConfig* _defaultLeftHand = nullptr;
};

}  // namespace Features
