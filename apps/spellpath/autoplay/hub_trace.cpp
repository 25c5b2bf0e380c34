#include "apps/spellpath/autoplay/hub_trace.h"

#include <string>

#include "apps/spellpath/autoplay/payload_text.h"
#include "engine/core/time.h"
#include "game/core/hub/hub.h"
#include "game/services/ad_service.h"

namespace Autoplay {

HubTrace::HubTrace(Sink sink) : sink_(std::move(sink)) {
#define SPELLPATH_WATCH(Type, name) Watch(#name, Data::Hub::name);
  SPELLPATH_HUB_SIGNALS(SPELLPATH_WATCH)
#undef SPELLPATH_WATCH
}

void HubTrace::WatchAds(Services::AdService& service) {
  const auto line = [this](std::string_view what, std::string_view how) {
    std::string text = "ad " + std::to_string(engine::Time::FrameCount()) + " ";
    sink_(text.append(what).append(" ").append(how));
  };
  subscriptions_.Add(service.RewardedAnswered.Subscribe([line](const Services::RewardedAnswer& a) {
    line(Data::Analytics::ToString(a.reason), Services::ToString(a.outcome));
  }));
  subscriptions_.Add(service.InterstitialAnswered.Subscribe(
      [line](bool shown) { line("interstitial", shown ? "shown" : "skipped"); }));
}

template <class Signal>
void HubTrace::Watch(const char* name, Signal& signal) {
  // `name` is a literal made by the macro, so the captured pointer stays valid.
  subscriptions_.Add(signal.Subscribe([this, name](const auto& payload) {
    std::string line = "hub " + std::to_string(engine::Time::FrameCount()) + " " + name;
    PayloadText::Append(line, payload);
    sink_(line);
  }));
}

}  // namespace Autoplay
