#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/subscription.h"
#include "engine/rx/unit.h"

namespace engine::rx {

using engine::CompositeDisposable;
using engine::Subscription;

namespace detail {

template <class T>
class SubjectState final : public engine::detail::SubscriptionSource {
 public:
  using Handler = std::function<void(const T&)>;

  std::uint64_t Add(Handler handler) {
    const std::uint64_t token = nextToken_++;
    observers_.push_back({token, std::move(handler), true});
    ++liveCount_;
    return token;
  }

  void Unsubscribe(std::uint64_t token) noexcept override {
    // Tokens grow in subscription order, so the observers are sorted by them.
    auto it = std::lower_bound(observers_.begin(), observers_.end(), token,
                               [](const Observer& o, std::uint64_t t) { return o.token < t; });
    if (it == observers_.end() || it->token != token || !it->alive) return;
    it->alive = false;
    --liveCount_;
    if (depth_ == 0) {
      observers_.erase(it);
    } else {
      // Its handler may be the one running: it is removed once every delivery has returned.
      anyDisposed_ = true;
    }
  }

  void Fire(const T& value) {
    struct Depth {
      SubjectState& s;
      explicit Depth(SubjectState& state) : s(state) { ++s.depth_; }
      ~Depth() {
        if (--s.depth_ == 0 && s.anyDisposed_) s.Compact();
      }
    } depth(*this);
    // Observers added during this delivery sit past `count`; they hear the next fire. The
    // container is a deque, so adding one never moves a handler that is running.
    const std::size_t count = observers_.size();
    auto it = observers_.begin();
    for (std::size_t i = 0; i < count; ++i, ++it) {
      if (it->alive) it->handler(value);
    }
  }

  std::size_t LiveCount() const noexcept { return liveCount_; }

 private:
  struct Observer {
    std::uint64_t token;
    Handler handler;
    bool alive;
  };

  void Compact() {
    anyDisposed_ = false;
    std::erase_if(observers_, [](const Observer& o) { return !o.alive; });
  }

  std::deque<Observer> observers_;
  std::uint64_t nextToken_ = 1;
  std::size_t liveCount_ = 0;
  int depth_ = 0;
  bool anyDisposed_ = false;
};

}  // namespace detail

// A signal: fires one value of T to every observer, synchronously, in subscription order.
//
// - Every current observer has run before `OnNext` returns. An observer may fire this or any
//   other signal from its handler; that delivery nests and completes first.
// - Delivery goes to the observers present when the fire began: one disposed during the delivery
//   (before its turn) is skipped, one added during it first hears the next fire.
// - A value fired while nobody observes is lost. Signals never complete or carry errors.
// - Firing allocates nothing. An exception from a handler goes to the caller of `OnNext`; the
//   observers after it do not hear that value.
template <class T>
class Subject {
 public:
  using Handler = std::function<void(const T&)>;

  constexpr Subject() noexcept = default;
  Subject(Subject&&) noexcept = default;
  Subject& operator=(Subject&&) noexcept = default;
  Subject(const Subject&) = delete;
  Subject& operator=(const Subject&) = delete;

  Subscription Subscribe(Handler handler) {
    if (!state_) state_ = std::make_shared<detail::SubjectState<T>>();
    const std::uint64_t token = state_->Add(std::move(handler));
    return Subscription(state_, token);
  }

  // For signals without data, a handler may take no argument.
  template <class F>
  requires(std::same_as<T, Unit>&& std::invocable<F&> && !std::invocable<F&, const T&>) Subscription
      Subscribe(F handler) {
    return Subscribe(Handler([h = std::move(handler)](const Unit&) mutable { h(); }));
  }

  void OnNext(const T& value) const {
    if (state_) state_->Fire(value);
  }
  void OnNext() const requires std::same_as<T, Unit> { OnNext(unit); }

  bool HasObservers() const noexcept { return state_ && state_->LiveCount() > 0; }
  std::size_t ObserverCount() const noexcept { return state_ ? state_->LiveCount() : 0; }

 private:
  // Shared with the subscriptions, so that disposing one after the signal is gone is harmless.
  std::shared_ptr<detail::SubjectState<T>> state_;
};

}  // namespace engine::rx
