/*
 * Checks the order, lifetime and payloads of the signals through which parts of the game talk to
 * each other. Two small components subscribe to the hub's signals in Awake and write what they
 * hear to a shared journal, whose entries then give the delivery order. The hub's signals are
 * reached without any world, so a subscription must end with its component or it would reach into
 * the next test.
 */
#include "game/core/hub/hub.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/core/signals/signal_ext.h"
#include "game/core/signals/two_value_subject.h"

namespace {

using Journal = std::vector<std::string>;
using SignalsFramework::SignalExt;

// Listens to the lobby transition and, like the level spawner, turns it into a level load.
class Spawner : public engine::Component {
 public:
  explicit Spawner(Journal& journal) : journal_(&journal) {}

 protected:
  void Awake() override {
    BindToLifetime(Data::Hub::RequestLobbyTransition.Subscribe([this] {
      journal_->push_back("spawner heard transition");
      // Fired from inside the handler, so LoadLevel is delivered while the transition is still on
      // its way to the later subscribers.
      SignalExt::Fire(Data::Hub::LoadLevel);
    }));
    BindToLifetime(
        Data::Hub::LoadLevel.Subscribe([this] { journal_->push_back("spawner loads"); }));
  }

 private:
  // Not owned; the tests declare the journal before the world, so it is destroyed after the
  // components that write to it.
  Journal* journal_;
};

class Screen : public engine::Component {
 public:
  explicit Screen(Journal& journal) : journal_(&journal) {}

 protected:
  void Awake() override {
    BindToLifetime(Data::Hub::RequestLobbyTransition.Subscribe(
        [this] { journal_->push_back("screen heard transition"); }));
  }

 private:
  Journal* journal_;
};

TEST(Hub, InnerDeliveryCompletesBeforeTheOuterMovesOn) {
  Journal journal;
  engine::World world;
  // The spawner is added first and so subscribes first, which puts it ahead of the screen in the
  // delivery.
  world.MainScene().CreateObject("Spawner").AddComponent<Spawner>(journal);
  world.MainScene().CreateObject("Screen").AddComponent<Screen>(journal);
  SignalExt::Fire(Data::Hub::RequestLobbyTransition);
  EXPECT_EQ(journal,
            (Journal{"spawner heard transition", "spawner loads", "screen heard transition"}));
}

TEST(Hub, DestroyedComponentsHearNothingAndEarlyFiresAreLost) {
  Journal journal;
  engine::World world;
  SignalExt::Fire(Data::Hub::RequestLobbyTransition);  // nobody listens yet: lost
  engine::GameObject& screen = world.MainScene().CreateObject("Screen");
  screen.AddComponent<Screen>(journal);
  engine::Destroy(screen);
  // One step lets the destruction take effect, which also ends the subscription bound to the
  // component's lifetime.
  world.Step(0.01f);
  SignalExt::Fire(Data::Hub::RequestLobbyTransition);
  EXPECT_TRUE(journal.empty());
  EXPECT_FALSE(Data::Hub::RequestLobbyTransition.HasObservers());
}

TEST(Hub, ValueSignalsCarryTheirPayloads) {
  std::vector<std::int64_t> balances;
  Data::Skins::SkinSelectionData selected;
  auto a = Data::Hub::SoftCurrencyChanged.Subscribe([&](std::int64_t v) { balances.push_back(v); });
  auto b = Data::Hub::SelectedSkinChanged.Subscribe(
      [&](const Data::Skins::SkinSelectionData& d) { selected = d; });
  // Five billion does not fit in 32 bits, so a narrowing anywhere on the way would show up as a
  // different balance.
  SignalExt::Fire(Data::Hub::SoftCurrencyChanged, 5'000'000'000);
  Data::Hub::SelectedSkinChanged.OnNext({"FireHand", "Gold"});
  EXPECT_EQ(balances, std::vector<std::int64_t>{5'000'000'000});
  EXPECT_EQ(selected, (Data::Skins::SkinSelectionData{"FireHand", "Gold"}));
}

TEST(TwoValueSubject, FiresOneRecordHoldingBothValues) {
  SignalsFramework::Subject<int, std::string> signal;
  std::vector<std::string> heard;
  auto s = signal.Subscribe([&](const SignalsFramework::Data<int, std::string>& d) {
    heard.push_back(std::to_string(d.X1) + d.X2);
  });
  // The two values arrive as one record, X1 = 3 and X2 = "x", which the handler joins to "3x".
  signal.Fire(3, "x");
  EXPECT_EQ(heard, std::vector<std::string>{"3x"});
}

}  // namespace
