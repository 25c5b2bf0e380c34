#pragma once

#include "game/core/data/analytics.h"

// The game's side of the contract with the advertising service: a screen that asks for an
// advertisement passes itself as the listener and waits for these calls.
namespace Data::Contracts {

class IRewardedVideoListener {
 public:
  virtual Data::Analytics::RVShowReason ShowReason() const = 0;
  virtual void RewardedVideoAdClosedEvent() = 0;
  virtual void RewardedVideoAdRewardedEvent() = 0;
  virtual void RewardedVideoAdShowFailedEvent() = 0;

 protected:
  ~IRewardedVideoListener() = default;
};

class IInterstitialListener {
 public:
  virtual void InterstitialAdClosedEvent() = 0;
  virtual void InterstitialAdShowFailedEvent() = 0;

 protected:
  ~IInterstitialListener() = default;
};

}  // namespace Data::Contracts
