#pragma once

#include <cstdint>
#include <string>

#include "engine/rx/subject.h"
#include "engine/rx/unit.h"
#include "game/core/data/analytics.h"
#include "game/core/data/contracts.h"
#include "game/core/data/level_meta_data.h"
#include "game/core/data/rate_us_request.h"
#include "game/core/data/skin_selection_data.h"

// Types the payloads name; their subsystems define them.
namespace Data::Elements {
struct ConditonMessage;
}
namespace Data::Features {
struct Feature;
}
namespace Data::Levels {
class LevelData;
}
namespace Enemies {
class Enemy;
}
namespace Levels {
class ControlPoint;
}

namespace Data {

// The game's event signals. Anyone may fire one; components observe them from their wake and
// bind the subscription to their lifetime. Delivery is synchronous and nested (see
// engine/rx/subject.h), so the order of statements around a fire matters. Components and assets
// travel as pointers; records by value.
class Hub {
 public:
  template <class T>
  using Signal = engine::rx::Subject<T>;
  using Unit = engine::rx::Unit;

  // Level flow.
  static inline Signal<Unit> Cleanup;
  static inline Signal<Unit> LevelStarted;
  static inline Signal<const Levels::LevelData*> LevelGenerationStarted;
  static inline Signal<Levels::LevelMetaData> LevelGenerationCompleted;
  static inline Signal<float> LevelProgressChanged;
  static inline Signal<Unit> PlayerFinished;
  static inline Signal<Unit> LevelComplete;
  static inline Signal<Unit> LevelFailed;
  static inline Signal<Unit> LoadLevel;
  static inline Signal<::Levels::ControlPoint*> ControlPointChanged;
  static inline Signal<Unit> RequestLobbyTransition;
  static inline Signal<Unit> PlayFinishAnimation;
  static inline Signal<Unit> FinishAnimationStarted;

  // Combat and enemies.
  static inline Signal<Unit> EnemyAttack;
  static inline Signal<Enemies::Enemy*> EnemyDied;
  static inline Signal<Elements::ConditonMessage> EnemyConditionAdded;
  static inline Signal<Elements::ConditonMessage> EnemyConditionRemoved;

  // Hands (payloads are hand ids).
  static inline Signal<Unit> SwitchHand;
  static inline Signal<Unit> GetWeapon;
  static inline Signal<Unit> TutorGetWeapon;
  static inline Signal<std::string> RightHandChanged;
  static inline Signal<std::string> LeftHandChanged;
  static inline Signal<std::string> HandUnlocked;
  static inline Signal<Skins::SkinSelectionData> SelectedSkinChanged;

  // Meta game and interface.
  static inline Signal<Unit> CoinFlightComplete;
  static inline Signal<bool> ToggleLab;
  static inline Signal<bool> ToggleCraftLab;
  static inline Signal<Features::Feature> IntroduceFeature;
  static inline Signal<Unit> WinSceenShown;
  static inline Signal<Unit> WinSceenClosed;
  static inline Signal<Unit> ShopClosed;
  static inline Signal<std::int64_t> SoftCurrencyChanged;
  static inline Signal<Unit> ForceRefreshSoftCurrency;
  static inline Signal<RateUs::RateUsRequest> ShowRateUs;

  // Settings (payload: disabled).
  static inline Signal<bool> VibroDisabled;
  static inline Signal<bool> SoundDisabled;

  // Advertising and analytics: the service outside the game observes these.
  static inline Signal<Analytics::RateUsTrackData> TrackRateUs;
  static inline Signal<Contracts::IRewardedVideoListener*> ShowRewardedVideo;
  static inline Signal<Contracts::IInterstitialListener*> ShowInterstitial;
  static inline Signal<std::string> IntroduceHand;
  static inline Signal<Analytics::AdRevenueData> TrackAdRevenue;
  static inline Signal<Unit> TrackShowInsterstitial;
  static inline Signal<Unit> TrackShowBanner;
  static inline Signal<Analytics::RVTrackData> TrackShowRewarded;
  static inline Signal<Analytics::RVTrackData> TrackCompleteRewarded;
};

}  // namespace Data
