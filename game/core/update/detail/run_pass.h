#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/core/dispatch_list.h"
#include "engine/core/error.h"
#include "engine/core/log.h"

namespace UpdateSys::detail {

inline constexpr std::string_view kUpdatePrefix = "[Update] Unhandled ex:: ";
inline constexpr std::string_view kFixedUpdatePrefix = "[FixedUpdate] Unhandled ex:: ";
inline constexpr std::string_view kLateUpdatePrefix = "[LateUpdate] Unhandled ex:: ";

// Logs a member's failure in the update passes' words.
inline void LogFailure(std::string_view prefix, const std::exception* error) {
  std::string text(prefix);
  text += error != nullptr ? error->what() : "unknown error";
  text += " Stack: ";
  if (error != nullptr) text += engine::StackTraceOf(*error);
  engine::Log::Error(text);
}

// One pass over one registry: apply the buffered changes, then call every member; a member that
// throws is logged and dropped from the next pass on.
template <class T, class Call>
void FlushAndRun(engine::DispatchList<T>& registry, std::string_view prefix, Call&& call) {
  registry.Flush();
  registry.ForEach([&](T& member) {
    try {
      call(member);
    } catch (const std::exception& e) {
      LogFailure(prefix, &e);
      registry.QueueDrop(member);
    } catch (...) {
      LogFailure(prefix, nullptr);
      registry.QueueDrop(member);
    }
  });
}

}  // namespace UpdateSys::detail
