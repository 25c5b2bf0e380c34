/*
 * Plays sequences of tweens, pauses and callbacks in quarter-second steps and checks the order of
 * events as well as the values reached. Build lays out one timeline of 2.5 s whose callbacks write
 * to the journal through Note. The tests then play it through, complete it early or kill it, and a
 * separate looping sequence ends itself from its own callback.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/tweens.h"
#include "tests/engine/tween/tween_test_support.h"

namespace {

using engine::tween::Ease;
using engine::tween::Sequence;
using engine::tween::Tweens;
using Journal = std::vector<std::string>;

class SequenceTest : public testing_support::TweenFixture {
 protected:
  // Move x to 4 over 1 s, joined by a scale; 0.5 s interval; then y to 2 over 1 s; a callback
  // inserted at 0.25 s last (inserting inside the timeline does not lengthen it). Callbacks
  // note themselves.
  Sequence Build() {
    Sequence s = Tweens::NewSequence();
    // Append places an item at the current end and Join beside the last appended tween. The first
    // move thus runs from 0 to 1 s, the interval to 1.5 s and the second move to 2.5 s.
    s.Append(Tweens::LocalMove(T(), {4.0f, 0.0f, 0.0f}, 1.0f)
                 .SetEase(Ease::Linear)
                 .OnComplete(Note("move x done")))
        .Join(Tweens::Scale(T(), {2.0f, 2.0f, 2.0f}, 0.5f).SetEase(Ease::Linear))
        .AppendCallback(Note("after move"))
        .AppendInterval(0.5f)
        .AppendCallback(Note("after interval"))
        .Append(Tweens::LocalMove(T(), {4.0f, 2.0f, 0.0f}, 1.0f).SetEase(Ease::Linear))
        .InsertCallback(0.25f, Note("inserted at 0.25"));
    s.OnComplete(Note("sequence done"));
    return s;
  }
  std::function<void()> Note(std::string what) {
    // Copies the text, since the callback runs long after Note has returned, but refers to the
    // fixture's journal, so the fixture must outlive the sequence.
    return [this, what] { journal.push_back(what); };
  }
  Journal journal;
};

TEST_F(SequenceTest, PlaysItsTimelineInOrder) {
  Sequence s = Build();
  EXPECT_FLOAT_EQ(s.Duration(), 2.5f);
  Quarters(1);
  EXPECT_EQ(journal, (Journal{"inserted at 0.25"}));
  // A quarter of the way from 0 to 4 gives 1, while the scale, lasting 0.5 s, is half way from 1
  // to 2.
  EXPECT_FLOAT_EQ(T().LocalPosition().x, 1.0f);
  EXPECT_FLOAT_EQ(T().LocalScale().x, 1.5f) << "the joined tween runs beside the first";
  Quarters(5);  // 1.5 s
  // At 1 s the tween's own completion comes before the callback appended after it. The callback at
  // 1.5 s has run too, though y has not moved yet.
  EXPECT_EQ(journal, (Journal{"inserted at 0.25", "move x done", "after move", "after interval"}));
  EXPECT_FLOAT_EQ(T().LocalPosition().y, 0.0f);
  Quarters(2);
  EXPECT_FLOAT_EQ(T().LocalPosition().y, 1.0f);
  Quarters(2);
  EXPECT_EQ(journal.back(), "sequence done");
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, CompletingRunsEveryRemainingCallbackAndKillingNone) {
  Sequence s = Build();
  Quarters(1);
  // From 0.25 s on, the remaining callbacks run in timeline order and the tweens take their end
  // values; the callback already run is not repeated.
  s.Complete();
  EXPECT_EQ(journal, (Journal{"inserted at 0.25", "move x done", "after move", "after interval",
                              "sequence done"}));
  EXPECT_FLOAT_EQ(T().LocalPosition().y, 2.0f);

  journal.clear();
  Sequence other = Build();
  Quarters(1);
  other.Kill();
  // Five seconds, twice the duration, so a callback that survived the kill would show up.
  Quarters(20);
  EXPECT_EQ(journal, (Journal{"inserted at 0.25"}));
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(SequenceTest, RestartLoopsRewindAndACallbackMayKillItsSequence) {
  Sequence s = Tweens::NewSequence();
  int loops = 0;
  s.Append(Tweens::LocalMove(T(), {1.0f, 0.0f, 0.0f}, 0.5f).SetEase(Ease::Linear))
      .AppendCallback([&] {
        // Kills the sequence while it is being played. The third pass ends at 1.5 s.
        if (++loops == 3) s.Kill();
      });
  s.SetLoops(-1);
  // At 0.75 s the first pass is over and the second is half way through its 0.5 s.
  Quarters(3);
  EXPECT_EQ(loops, 1);
  EXPECT_FLOAT_EQ(T().LocalPosition().x, 0.5f) << "the second loop starts again from 0";
  // Now at 3.25 s; without the kill there would have been six passes.
  Quarters(10);
  EXPECT_EQ(loops, 3);
  EXPECT_FALSE(s.IsActive());
}

}  // namespace
