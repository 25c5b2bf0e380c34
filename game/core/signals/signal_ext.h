#pragma once

#include <type_traits>

#include "engine/rx/subject.h"
#include "engine/rx/unit.h"

namespace SignalsFramework {

// Firing helpers; the same as the signal's own `OnNext`.
class SignalExt {
 public:
  static void Fire(const engine::rx::Subject<engine::rx::Unit>& signal) { signal.OnNext(); }

  template <class T>
  static void Fire(const engine::rx::Subject<T>& signal, const std::type_identity_t<T>& data) {
    signal.OnNext(data);
  }
};

}  // namespace SignalsFramework
