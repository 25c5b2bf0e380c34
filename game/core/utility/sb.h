#pragma once

#include <string>

#include "game/core/utility/to_text.h"

namespace Utility {

// One text builder for the whole game, reused so that building a message does not start from
// an empty buffer each time. Main thread only; whoever builds reads the text out before the
// next user clears it.
class SB {
 public:
  template <class... Parts>
  static void AppendNew(const Parts&... parts) {
    Clear();
    Append(parts...);
  }
  template <class... Parts>
  static void Append(const Parts&... parts) {
    (AppendText(Buffer(), parts), ...);
  }
  // The text so far; the builder is left empty.
  static std::string ToStringClear();
  static void Clear() { Buffer().clear(); }
  static std::string GetString() { return Buffer(); }

 private:
  static std::string& Buffer();
};

}  // namespace Utility
