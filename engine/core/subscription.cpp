#include "engine/core/subscription.h"

namespace engine {

void Subscription::Dispose() noexcept {
  if (token_ == 0) return;
  if (auto source = source_.lock()) source->Unsubscribe(token_);
  token_ = 0;
  source_.reset();
}

void CompositeDisposable::Add(Subscription subscription) {
  if (disposed_) {
    subscription.Dispose();
    return;
  }
  subscriptions_.push_back(std::move(subscription));
}

void CompositeDisposable::Dispose() noexcept {
  disposed_ = true;
  // Moved out first: an observer's disposal may, in turn, add to this group.
  std::vector<Subscription> ending = std::move(subscriptions_);
  subscriptions_.clear();
  for (Subscription& s : ending)
    s.Dispose();
}

}  // namespace engine
