#pragma once

#include <utility>

#include "engine/rx/subject.h"

namespace engine::rx {

// A value that tells its observers when it changes. A new observer hears the current value at
// once, inside `Subscribe`; after that, only changes (setting an equal value is silent).
template <class T>
class ReactiveProperty {
 public:
  using Handler = typename Subject<T>::Handler;

  ReactiveProperty() = default;
  explicit ReactiveProperty(T initial) : value_(std::move(initial)) {}

  const T& Value() const noexcept { return value_; }
  void SetValue(T value) {
    if (value == value_) return;
    value_ = std::move(value);
    changed_.OnNext(value_);
  }

  Subscription Subscribe(Handler handler) {
    handler(value_);
    return changed_.Subscribe(std::move(handler));
  }

  std::size_t ObserverCount() const noexcept { return changed_.ObserverCount(); }

 private:
  T value_{};
  Subject<T> changed_;
};

}  // namespace engine::rx
