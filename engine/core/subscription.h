#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
// Whatever a subscription was made on (a signal, a dispatcher): it forgets the token's observer.
class SubscriptionSource {
 public:
  virtual void Unsubscribe(std::uint64_t token) noexcept = 0;

 protected:
  ~SubscriptionSource() = default;
};
}  // namespace detail

// The handle of one observer. It ends the observation when disposed or destroyed, so keep it as
// long as the observer should hear: bind it to a component (`Component::BindToLifetime`) or keep
// it in a `CompositeDisposable`. Disposing after the source has gone is harmless.
class [[nodiscard]] Subscription {
 public:
  Subscription() noexcept = default;
  Subscription(std::weak_ptr<detail::SubscriptionSource> source, std::uint64_t token) noexcept
      : source_(std::move(source)), token_(token) {}
  Subscription(Subscription&& other) noexcept
      : source_(std::move(other.source_)), token_(std::exchange(other.token_, 0)) {}
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      Dispose();
      source_ = std::move(other.source_);
      token_ = std::exchange(other.token_, 0);
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Dispose(); }

  void Dispose() noexcept;
  // False once disposed (or for an empty handle); stays true if only the source has gone.
  bool IsActive() const noexcept { return token_ != 0; }

 private:
  std::weak_ptr<detail::SubscriptionSource> source_;
  std::uint64_t token_ = 0;
};

// A group of subscriptions ended together: when it is destroyed or when `Dispose` is called.
// Subscriptions added after `Dispose` end at once.
class CompositeDisposable {
 public:
  CompositeDisposable() = default;
  CompositeDisposable(CompositeDisposable&&) noexcept = default;
  CompositeDisposable& operator=(CompositeDisposable&&) noexcept = default;
  ~CompositeDisposable() { Dispose(); }

  void Add(Subscription subscription);
  void Dispose() noexcept;
  bool IsDisposed() const noexcept { return disposed_; }
  std::size_t Count() const noexcept { return subscriptions_.size(); }

 private:
  std::vector<Subscription> subscriptions_;
  bool disposed_ = false;
};

}  // namespace engine
