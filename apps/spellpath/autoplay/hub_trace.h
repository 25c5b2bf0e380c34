#pragma once

#include <functional>
#include <string_view>

#include "engine/core/subscription.h"

namespace Services {
class AdService;
}

namespace Autoplay {

// Reports every hub signal as it fires, one line each:
//
//   hub <frame> <SignalName>[ <payload>]
//
// with the frame the world is in (0 before the first) and the payload's short form (see
// payload_text.h). It hears each signal after the observers that subscribed before it was made,
// and before the later ones; make it before the game starts to see everything.
//
// Watching the ad service adds a line for each of its answers, before its listener hears it:
//
//   ad <frame> <ShowReason> <failed|closed|rewarded+closed|closed+rewarded>
//   ad <frame> interstitial <shown|skipped>
class HubTrace {
 public:
  using Sink = std::function<void(std::string_view line)>;

  explicit HubTrace(Sink sink);

  void WatchAds(Services::AdService& service);

 private:
  template <class Signal>
  void Watch(const char* name, Signal& signal);

  Sink sink_;
  engine::CompositeDisposable subscriptions_;
};

}  // namespace Autoplay
