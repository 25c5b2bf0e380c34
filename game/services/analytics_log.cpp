#include "game/services/analytics_log.h"

#include <charconv>
#include <string>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "game/core/hub/hub.h"

namespace Services {

namespace {

using namespace Data::Analytics;

void Field(std::string& line, const char* name, const std::string& text) {
  line.append(" ").append(name).append("=\"").append(text).append("\"");
}

std::string Describe(const RateUsTrackData& data) {
  std::string line;
  Field(line, "ShowReason", data.ShowReason);
  return line + " RateResult=" + std::to_string(data.RateResult);
}

std::string Describe(const RVTrackData& data) {
  return " ShowReason=" + std::string(ToString(data.ShowReason));
}

std::string Describe(const AdRevenueData& data) {
  char value[32];
  const auto written = std::to_chars(value, value + sizeof value, data.Value);
  std::string line = " Value=" + std::string(value, written.ptr);
  Field(line, "Currency", data.Currency);
  Field(line, "InstanceName", data.InstanceName);
  Field(line, "AdNetwork", data.AdNetwork);
  Field(line, "AdUnit", data.AdUnit);
  Field(line, "AdPlacement", data.AdPlacement);
  Field(line, "AdPlatform", data.AdPlatform);
  return line;
}

std::string Describe(const engine::rx::Unit&) {
  return {};
}

template <class Payload>
void Log(engine::Component& owner, const char* name, Data::Hub::Signal<Payload>& signal) {
  owner.BindToLifetime(signal.Subscribe([name](const Payload& payload) {
    engine::Log::Info(std::string("Analytics:: ") + name + Describe(payload));
  }));
}

}  // namespace

void LogAnalyticsSignals(engine::Component& owner) {
  using Data::Hub;
  Log(owner, "TrackRateUs", Hub::TrackRateUs);
  Log(owner, "TrackAdRevenue", Hub::TrackAdRevenue);
  Log(owner, "TrackShowInsterstitial", Hub::TrackShowInsterstitial);
  Log(owner, "TrackShowBanner", Hub::TrackShowBanner);
  Log(owner, "TrackShowRewarded", Hub::TrackShowRewarded);
  Log(owner, "TrackCompleteRewarded", Hub::TrackCompleteRewarded);
}

}  // namespace Services
