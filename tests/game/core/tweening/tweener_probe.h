/*
 * Turns a tweener's signals into a list of words, so a test can compare both which ones fired and
 * their order.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/subscription.h"
#include "game/core/tweening/tweener.h"

namespace testing_support {

// Notes every signal of a two-state tweener, in order.
class SignalJournal {
 public:
  explicit SignalJournal(Tweening::ABTweener& t) {
    Listen(t.OnStarted, "started");
    Listen(t.AReached, "A");
    Listen(t.BReached, "B");
    Listen(t.Complete, "complete");
  }
  std::vector<std::string> entries;

 private:
  void Listen(engine::rx::Subject<engine::rx::Unit>& signal, std::string name) {
    subscriptions_.Add(signal.Subscribe([this, name] { entries.push_back(name); }));
  }
  // Declared after entries, so it is destroyed first, while the vector that the callbacks append
  // to still exists.
  engine::CompositeDisposable subscriptions_;
};

}  // namespace testing_support
