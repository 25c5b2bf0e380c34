#pragma once

#include "engine/core/trackable.h"
#include "game/core/data/analytics.h"

// The game's side of the contract with the advertising service: a screen that asks for an
// advertisement passes itself as the listener and waits for these calls. Listeners are
// trackable, so the service holds each by a checked handle and skips one destroyed before its
// answer.
namespace Data::Contracts {

class IRewardedVideoListener : public virtual engine::Trackable {
 public:
  virtual Data::Analytics::RVShowReason ShowReason() const = 0;
  virtual void RewardedVideoAdClosedEvent() = 0;
  virtual void RewardedVideoAdRewardedEvent() = 0;
  virtual void RewardedVideoAdShowFailedEvent() = 0;
  // Whether the service shows its error popup when no video could be shown for this listener.
  virtual bool ShowErrorPopup() const = 0;

 protected:
  ~IRewardedVideoListener() override = default;
};

class IInterstitialListener : public virtual engine::Trackable {
 public:
  virtual void InterstitialAdClosedEvent() = 0;
  virtual void InterstitialAdShowFailedEvent() = 0;

 protected:
  ~IInterstitialListener() override = default;
};

}  // namespace Data::Contracts
