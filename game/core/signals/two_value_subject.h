#pragma once

#include <utility>

#include "engine/rx/subject.h"

namespace SignalsFramework {

// The record a two-value signal carries.
template <class T, class T1>
struct Data {
  T X1;
  T1 X2;
};

// A signal of two values, fired together as one `Data<T, T1>` record.
template <class T, class T1>
class Subject {
 public:
  using Handler = typename engine::rx::Subject<Data<T, T1>>::Handler;

  void Fire(T data, T1 data2) const {
    signal_.OnNext(Data<T, T1>{std::move(data), std::move(data2)});
  }
  engine::rx::Subscription Subscribe(Handler handler) {
    return signal_.Subscribe(std::move(handler));
  }
  engine::rx::Subject<Data<T, T1>>& Signal() noexcept { return signal_; }

 private:
  engine::rx::Subject<Data<T, T1>> signal_;
};

}  // namespace SignalsFramework
