#pragma once

namespace engine {
class Component;
}

namespace Services {

// Logs every analytics signal of the hub (`TrackRateUs` and the `Track…` signals) at info
// level with its payload, as an analytics back end would receive it, for as long as `owner`
// lives.
void LogAnalyticsSignals(engine::Component& owner);

}  // namespace Services
