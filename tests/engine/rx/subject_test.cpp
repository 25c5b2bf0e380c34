/*
 * Fixes the delivery rules of signals: the order of observers, what happens when they come, go or
 * fire again during a delivery, and when a subscription ends. Most tests let handlers write tagged
 * values into a journal and compare the whole sequence, so a wrong order fails as surely as a
 * missing value. Subscriptions are kept in variables, because destroying one ends it.
 */
#include "engine/rx/subject.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/rx/reactive_property.h"

namespace {

using Journal = std::vector<std::string>;

// "name" followed by the value, as the journal writes what each observer heard.
std::string Tag(const char* name, int value) {
  std::string text = name;
  text += std::to_string(value);
  return text;
}

TEST(Subject, DeliversInSubscriptionOrderAndLosesValuesNobodyHears) {
  engine::rx::Subject<int> signal;
  // Sent before anyone subscribes, so it is dropped and not replayed: the journal starts with 2.
  signal.OnNext(1);
  Journal journal;
  auto a = signal.Subscribe([&](int v) { journal.push_back(Tag("a", v)); });
  auto b = signal.Subscribe([&](int v) { journal.push_back(Tag("b", v)); });
  signal.OnNext(2);
  EXPECT_EQ(journal, (Journal{"a2", "b2"}));
}

TEST(Subject, ObserversChangedDuringADeliveryFollowTheSnapshotRule) {
  engine::rx::Subject<int> signal;
  Journal journal;
  std::optional<engine::rx::Subscription> late;
  // Declared empty ahead of the first handler, which captures it by reference and needs it before
  // the second observer exists.
  engine::rx::Subscription second;
  auto first = signal.Subscribe([&](int v) {
    journal.push_back(Tag("first", v));
    second.Dispose();  // skipped in this very delivery
    // Guards against a further late observer on the second signal.
    if (!late) {
      late = signal.Subscribe([&](int w) { journal.push_back(Tag("late", w)); });
    }
  });
  second = signal.Subscribe([&](int v) { journal.push_back(Tag("second", v)); });
  // The handler needs the subscription that Subscribe is only about to return, so both share it
  // through a pointer filled in by the assignment.
  auto self = std::make_shared<engine::rx::Subscription>();
  *self = signal.Subscribe([&, self](int v) {
    journal.push_back(Tag("self", v));
    self->Dispose();  // disposing itself from inside its own handler is safe
  });
  // During 1, first disposes second and adds late, which was not in the snapshot and so hears
  // nothing yet; self hears 1 and leaves. During 2, only first and late remain, hence the count of
  // 2.
  signal.OnNext(1);
  signal.OnNext(2);
  EXPECT_EQ(journal, (Journal{"first1", "self1", "first2", "late2"}));
  EXPECT_EQ(signal.ObserverCount(), 2u);
}

TEST(Subject, ReentrantFireNestsBeforeTheOuterDeliveryMovesOn) {
  engine::rx::Subject<int> signal;
  Journal journal;
  auto a = signal.Subscribe([&](int v) {
    journal.push_back(Tag("a", v));
    // Fires only for 1, or the handler would call itself without end. Both observers hear the
    // nested 2 before b gets the outer 1.
    if (v == 1) signal.OnNext(2);
  });
  auto b = signal.Subscribe([&](int v) { journal.push_back(Tag("b", v)); });
  signal.OnNext(1);
  EXPECT_EQ(journal, (Journal{"a1", "a2", "b2", "b1"}));
}

TEST(Subject, SubscriptionsEndWhenDestroyedOrDisposedInAGroup) {
  engine::rx::Subject<engine::rx::Unit> signal;
  int heard = 0;
  engine::rx::CompositeDisposable group;
  {
    // Ends with the block, while the subscription moved into the group lives on. The next signal
    // therefore raises the count by one, from 2 to 3.
    auto scoped = signal.Subscribe([&] { ++heard; });
    group.Add(signal.Subscribe([&] { ++heard; }));
    signal.OnNext();
    EXPECT_EQ(heard, 2);
  }
  signal.OnNext();
  EXPECT_EQ(heard, 3);
  group.Dispose();
  signal.OnNext();
  EXPECT_EQ(heard, 3);
  group.Add(signal.Subscribe([&] { ++heard; }));  // a disposed group ends new members at once
  EXPECT_FALSE(signal.HasObservers());
}

TEST(Subject, DisposingAfterTheSignalIsGoneIsHarmless) {
  engine::rx::Subscription subscription;
  {
    engine::rx::Subject<int> signal;
    // The subscription outlives its subject, so the later Dispose must cope with a signal that no
    // longer exists.
    subscription = signal.Subscribe([](int) {});
  }
  subscription.Dispose();
  EXPECT_FALSE(subscription.IsActive());
}

TEST(ReactiveProperty, HandsTheCurrentValueToANewObserverThenOnlyChanges) {
  engine::rx::ReactiveProperty<int> property(5);
  std::vector<int> heard;
  auto s = property.Subscribe([&](int v) { heard.push_back(v); });
  // Equal to the current value, so observers hear nothing; the 5 in the result is the one handed
  // over on subscribing.
  property.SetValue(5);
  property.SetValue(6);
  EXPECT_EQ(heard, (std::vector<int>{5, 6}));
}

}  // namespace
