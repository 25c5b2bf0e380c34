#include "engine/services/address_opener.h"

#include "engine/core/log.h"

namespace engine::services {

namespace {
struct OpenerState {
  AddressOpener::Handler handler;
  rx::Subject<std::string> opened;
  std::vector<std::string> recorded;
};

OpenerState& Opener() {
  static OpenerState state;
  return state;
}
}  // namespace

Result<void> AddressOpener::Open(std::string_view address) {
  OpenerState& s = Opener();
  std::string text(address);
  s.recorded.push_back(text);
  s.opened.OnNext(text);
  if (!s.handler) return {};
  Result<void> opened = s.handler(text);
  if (!opened) {
    Log::Warning("AddressOpener:: \"" + text + "\" was not opened: " + opened.Error() +
                 "; the game carries on.");
  }
  return opened;
}

void AddressOpener::SetHandler(Handler handler) {
  Opener().handler = std::move(handler);
}

rx::Subject<std::string>& AddressOpener::Opened() {
  return Opener().opened;
}

const std::vector<std::string>& AddressOpener::Recorded() {
  return Opener().recorded;
}

void AddressOpener::ResetRecorded() {
  Opener().recorded.clear();
}

}  // namespace engine::services
