#pragma once

#include "game/core/hub/hub.h"

// Every signal of the hub, in the order the hub declares them: whatever has to handle all of
// them (the trace) walks this one list, and a test holds it against the hub's own declarations,
// so that a new signal cannot be forgotten here.
#define SPELLPATH_HUB_SIGNALS(X) \
  X(Cleanup)                     \
  X(LevelStarted)                \
  X(LevelGenerationStarted)      \
  X(LevelGenerationCompleted)    \
  X(LevelProgressChanged)        \
  X(PlayerFinished)              \
  X(LevelComplete)               \
  X(LevelFailed)                 \
  X(LoadLevel)                   \
  X(ControlPointChanged)         \
  X(RequestLobbyTransition)      \
  X(PlayFinishAnimation)         \
  X(FinishAnimationStarted)      \
  X(EnemyAttack)                 \
  X(EnemyDied)                   \
  X(EnemyConditionAdded)         \
  X(EnemyConditionRemoved)       \
  X(SwitchHand)                  \
  X(GetWeapon)                   \
  X(TutorGetWeapon)              \
  X(RightHandChanged)            \
  X(LeftHandChanged)             \
  X(HandUnlocked)                \
  X(SelectedSkinChanged)         \
  X(CoinFlightComplete)          \
  X(ToggleLab)                   \
  X(ToggleCraftLab)              \
  X(IntroduceFeature)            \
  X(WinSceenShown)               \
  X(WinSceenClosed)              \
  X(ShopClosed)                  \
  X(SoftCurrencyChanged)         \
  X(ForceRefreshSoftCurrency)    \
  X(ShowRateUs)                  \
  X(VibroDisabled)               \
  X(SoundDisabled)               \
  X(TrackRateUs)                 \
  X(ShowRewardedVideo)           \
  X(ShowInterstitial)            \
  X(IntroduceHand)               \
  X(TrackAdRevenue)              \
  X(TrackShowInsterstitial)      \
  X(TrackShowBanner)             \
  X(TrackShowRewarded)           \
  X(TrackCompleteRewarded)
