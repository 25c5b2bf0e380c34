#pragma once

#include <exception>

namespace engine {
class Component;
}

namespace engine::detail {

// Logs that `what` ("Update", "OnEnable"...) of `component` threw, naming its type and object.
void ReportHandlerFailure(const Component& component, const char* what,
                          std::exception_ptr error) noexcept;

// Calls a component's handler; an exception is logged and goes no further.
template <class Handler>
void GuardedCall(const Component& component, const char* what, Handler&& handler) noexcept {
  try {
    handler();
  } catch (...) {
    ReportHandlerFailure(component, what, std::current_exception());
  }
}

}  // namespace engine::detail
