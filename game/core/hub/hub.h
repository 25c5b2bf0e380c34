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

// Every signal of the hub, as X(payload type, name), in one list: the hub declares its signals
// from it, and whatever has to handle all of them (the trace) walks the same list. Payload types
// are spelled as seen from namespace Data.
#define SPELLPATH_HUB_SIGNALS(X)                                                \
  /* Level flow. */                                                             \
  X(Unit, Cleanup)                                                              \
  X(Unit, LevelStarted)                                                         \
  X(const Levels::LevelData*, LevelGenerationStarted)                           \
  X(Levels::LevelMetaData, LevelGenerationCompleted)                            \
  X(float, LevelProgressChanged)                                                \
  X(Unit, PlayerFinished)                                                       \
  X(Unit, LevelComplete)                                                        \
  X(Unit, LevelFailed)                                                          \
  X(Unit, LoadLevel)                                                            \
  X(::Levels::ControlPoint*, ControlPointChanged)                               \
  X(Unit, RequestLobbyTransition)                                               \
  X(Unit, PlayFinishAnimation)                                                  \
  X(Unit, FinishAnimationStarted)                                               \
  /* Combat and enemies. */                                                     \
  X(Unit, EnemyAttack)                                                          \
  X(Enemies::Enemy*, EnemyDied)                                                 \
  X(Elements::ConditonMessage, EnemyConditionAdded)                             \
  X(Elements::ConditonMessage, EnemyConditionRemoved)                           \
  /* Hands (payloads are hand ids). */                                          \
  X(Unit, SwitchHand)                                                           \
  X(Unit, GetWeapon)                                                            \
  X(Unit, TutorGetWeapon)                                                       \
  X(std::string, RightHandChanged)                                              \
  X(std::string, LeftHandChanged)                                               \
  X(std::string, HandUnlocked)                                                  \
  X(Skins::SkinSelectionData, SelectedSkinChanged)                              \
  /* Meta game and interface. */                                                \
  X(Unit, CoinFlightComplete)                                                   \
  X(bool, ToggleLab)                                                            \
  X(bool, ToggleCraftLab)                                                       \
  X(Features::Feature, IntroduceFeature)                                        \
  X(Unit, WinSceenShown)                                                        \
  X(Unit, WinSceenClosed)                                                       \
  X(Unit, ShopClosed)                                                           \
  X(std::int64_t, SoftCurrencyChanged)                                          \
  X(Unit, ForceRefreshSoftCurrency)                                             \
  X(RateUs::RateUsRequest, ShowRateUs)                                          \
  /* Settings (payload: disabled). */                                           \
  X(bool, VibroDisabled)                                                        \
  X(bool, SoundDisabled)                                                        \
  /* Advertising and analytics: the service outside the game observes these. */ \
  X(Analytics::RateUsTrackData, TrackRateUs)                                    \
  X(Contracts::IRewardedVideoListener*, ShowRewardedVideo)                      \
  X(Contracts::IInterstitialListener*, ShowInterstitial)                        \
  X(std::string, IntroduceHand)                                                 \
  X(Analytics::AdRevenueData, TrackAdRevenue)                                   \
  X(Unit, TrackShowInsterstitial)                                               \
  X(Unit, TrackShowBanner)                                                      \
  X(Analytics::RVTrackData, TrackShowRewarded)                                  \
  X(Analytics::RVTrackData, TrackCompleteRewarded)

// The game's event signals. Anyone may fire one; components observe them from their wake and
// bind the subscription to their lifetime. Delivery is synchronous and nested (see
// engine/rx/subject.h), so the order of statements around a fire matters. Components and assets
// travel as pointers; records by value.
class Hub {
 public:
  template <class T>
  using Signal = engine::rx::Subject<T>;
  using Unit = engine::rx::Unit;

#define SPELLPATH_HUB_DECLARE(Type, name) static inline Signal<Type> name;
  SPELLPATH_HUB_SIGNALS(SPELLPATH_HUB_DECLARE)
#undef SPELLPATH_HUB_DECLARE
};

}  // namespace Data
