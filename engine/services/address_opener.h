#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"
#include "engine/rx/subject.h"

namespace engine::services {

// Opens an address (a store page, a web page) with whatever the system has for it. The window
// build hands it to SDL's opener, which never goes through a shell; headless runs and tests only
// record it. A failure (no program for the address) is a warning with the reason, and the game
// carries on.
class AddressOpener {
 public:
  // What actually opens an address; unset, addresses are only recorded.
  using Handler = std::function<Result<void>(const std::string& address)>;

  static Result<void> Open(std::string_view address);
  static void SetHandler(Handler handler);

  // Raised with every address asked for, opened or not.
  static rx::Subject<std::string>& Opened();
  // The addresses asked for since the last reset, in order.
  static const std::vector<std::string>& Recorded();
  static void ResetRecorded();
};

}  // namespace engine::services
