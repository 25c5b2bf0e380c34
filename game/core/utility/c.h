#pragma once

#include <string_view>

#include "engine/core/log.h"
#include "game/core/utility/text_format.h"

namespace Utility {

// Short calls to the engine's log; `LogFormat` fills a "{0}" pattern first.
class C {
 public:
  static void Log(std::string_view message) { engine::Log::Info(message); }
  template <class... Args>
  static void LogFormat(std::string_view pattern, const Args&... args) {
    engine::Log::Info(TextFormat(pattern, args...));
  }
  static void Warning(std::string_view message) { engine::Log::Warning(message); }
  static void Error(std::string_view message) { engine::Log::Error(message); }
};

}  // namespace Utility
