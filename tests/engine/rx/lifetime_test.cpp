/*
 * Pins down how long reactive callbacks live: a subscription bound to a component lasts until its
 * object is destroyed, and a micro routine runs without any object until it is stopped. The signal
 * is global and so outlives each world, which lets a test ask after destruction whether an
 * observer remains.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/rx/main_thread_dispatcher.h"
#include "engine/rx/subject.h"

namespace {

engine::rx::Subject<int> g_signal;

class Listener : public engine::Component {
 public:
  std::vector<int> heard;

 protected:
  void Awake() override {
    // The handler captures this, so it must not outlive the component; binding the subscription to
    // the lifetime ensures that.
    BindToLifetime(g_signal.Subscribe([this](int v) { heard.push_back(v); }));
  }
};

TEST(Lifetime, SubscriptionsEndAtDestructionNotDeactivation) {
  engine::World world;
  engine::GameObject& object = world.MainScene().CreateObject("Listener");
  Listener& listener = object.AddComponent<Listener>();
  object.SetActive(false);
  g_signal.OnNext(1);
  EXPECT_EQ(listener.heard, std::vector<int>{1});
  engine::Destroy(object);
  world.Step(0.01f);
  // The destroyed listener is no longer read from here on; the signal's own observer list shows
  // that the subscription ended.
  g_signal.OnNext(2);
  EXPECT_FALSE(g_signal.HasObservers());
}

// Counts its own resumptions: one increment, then a wait for the next step, without end. The
// counter is held by reference and must outlive the routine's last resumption.
engine::Routine Counter(int& steps) {
  for (;;) {
    ++steps;
    co_await engine::rx::NextStep();
  }
}

TEST(MainThreadDispatcher, MicroRoutinesRunWithoutAnySceneObjectFromTheNextFrame) {
  engine::World world;
  int frames = 0;
  int physicsSteps = 0;
  engine::rx::MainThreadDispatcher::StartUpdateMicroCoroutine(Counter(frames));
  auto fixed =
      engine::rx::MainThreadDispatcher::StartFixedUpdateMicroCoroutine(Counter(physicsSteps));
  EXPECT_EQ(frames, 0) << "the first step waits for the frame";
  // One call is one frame, but two fixed steps fit into its 0.04 s, so the counters move apart.
  world.Step(0.04f);
  EXPECT_EQ(frames, 1);
  EXPECT_EQ(physicsSteps, 2);
  // Stopping also empties the handle, as the last check shows, and leaves the per-frame routine
  // running.
  engine::rx::MainThreadDispatcher::Stop(fixed);
  world.Step(0.04f);
  EXPECT_EQ(frames, 2);
  EXPECT_EQ(physicsSteps, 2);
  EXPECT_FALSE(fixed);
}

}  // namespace
