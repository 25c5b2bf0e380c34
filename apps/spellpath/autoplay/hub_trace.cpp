#include "apps/spellpath/autoplay/hub_trace.h"

#include <string>

#include "apps/spellpath/autoplay/payload_text.h"
#include "engine/core/time.h"
#include "game/core/hub/hub.h"

namespace Autoplay {

HubTrace::HubTrace(Sink sink) : sink_(std::move(sink)) {
#define SPELLPATH_WATCH(Type, name) Watch(#name, Data::Hub::name);
  SPELLPATH_HUB_SIGNALS(SPELLPATH_WATCH)
#undef SPELLPATH_WATCH
}

template <class Signal>
void HubTrace::Watch(const char* name, Signal& signal) {
  subscriptions_.Add(signal.Subscribe([this, name](const auto& payload) {
    std::string line = "hub " + std::to_string(engine::Time::FrameCount()) + " " + name;
    PayloadText::Append(line, payload);
    sink_(line);
  }));
}

}  // namespace Autoplay
