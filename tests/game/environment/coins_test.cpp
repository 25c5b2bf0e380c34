#include <gtest/gtest.h>

#include <vector>

#include "engine/assets/type_registry.h"
#include "engine/core/time.h"
#include "engine/render/particle_system.h"
#include "game/core/hub/hub.h"
#include "game/core/pooling/pooling_ext.h"
#include "game/environment/coins/coin.h"
#include "game/environment/coins/flight_coin.h"
#include "game/environment/coins/flight_coin_fx.h"
#include "game/progression/player_profile.h"
#include "tests/game/environment/environment_fixture.h"

namespace {

using Envirnoment::Coin;
using FX::CoinFX::FlightCoin;
using FX::CoinFX::FlightCoinFX;
using Pooling::PoolingExt;
using Profile::PlayerProfile;

// A box that drops a coin when it breaks (is returned).
class TestBox final : public Levels::TrackedPoolElement {
 public:
  static void Describe(engine::assets::TypeDescription<TestBox>&) {}
  void Decommission() override {
    if (!IsCommissioned()) return;
    TrackedPoolElement::Decommission();
    if (coin != nullptr) dropped = PoolingExt::Pool<Coin>(*coin);
  }
  const engine::assets::Template* coin = nullptr;
  Coin* dropped = nullptr;
};

class Coins : public testing_support::EnvironmentFixture {
 protected:
  Coins() {
    engine::assets::TypeRegistry::Global().AddComponent<TestBox>("TestBox");
    listening.Add(Data::Hub::SoftCurrencyChanged.Subscribe(
        [this](std::int64_t balance) { balances.push_back(balance); }));
  }
  Coin& TakeCoin() { return *PoolingExt::Pool<Coin>(Load("coin.json")); }

  std::vector<std::int64_t> balances;
  engine::CompositeDisposable listening;
};

TEST_F(Coins, ACoinIsCreditedTheMomentItIsTakenThenPopsAndReturnsAfterItsLifetime) {
  PlayerProfile::SetSoftCurrency(10);
  balances.clear();
  Coin& coin = TakeCoin();
  EXPECT_EQ(PlayerProfile::SoftCurrency(), 13) << "before any animation frame";
  EXPECT_EQ(balances, std::vector<std::int64_t>{13});
  EXPECT_EQ(tracker->TrackedCount(), 1u);
  const auto& sparkle =
      *coin.GetGameObject().GetComponentInChildren<engine::render::ParticleSystem>();
  EXPECT_TRUE(sparkle.IsPlaying());

  engine::Transform& model = Child(coin.GetGameObject(), "Model").GetTransform();
  Frames(24);  // the rise
  EXPECT_NEAR(model.LocalPosition().y, 1.0f, 1e-3f);
  EXPECT_NEAR(model.LocalScale().x, 0.7f, 1e-3f);
  Frames(90);
  EXPECT_TRUE(coin.IsCommissioned()) << "1.9 s of its 2 s";
  Frames(10);
  EXPECT_FALSE(coin.IsCommissioned());
  EXPECT_FALSE(coin.GetGameObject().ActiveSelf());
  EXPECT_EQ(tracker->TrackedCount(), 0u);
  EXPECT_EQ(sparkle.ParticleCount(), 0);
  EXPECT_EQ(PlayerProfile::SoftCurrency(), 13) << "credited once";

  EXPECT_EQ(&TakeCoin(), &coin) << "the returned coin serves again";
  EXPECT_EQ(PlayerProfile::SoftCurrency(), 16);
  EXPECT_FLOAT_EQ(coin.TimeLeft(), 2.0f);
  EXPECT_FLOAT_EQ(model.LocalScale().x, 0.0f) << "it pops from nothing again";
}

TEST_F(Coins, ABoxThatBreaksDuringACleanupStillGivesItsCoin) {
  PlayerProfile::SetSoftCurrency(0);
  auto& box = *PoolingExt::Pool<TestBox>(Load("box.json"));
  box.coin = &Load("coin.json");
  Data::Hub::Cleanup.OnNext({});
  ASSERT_NE(box.dropped, nullptr);
  EXPECT_EQ(PlayerProfile::SoftCurrency(), 3);
  EXPECT_FALSE(box.dropped->IsCommissioned()) << "the cleanup took it back at once";
  EXPECT_FALSE(box.dropped->GetGameObject().ActiveSelf());
  EXPECT_EQ(tracker->TrackedCount(), 0u);
}

class FlyingCoins : public testing_support::EnvironmentFixture {
 protected:
  FlyingCoins() {
    listening.Add(Data::Hub::CoinFlightComplete.Subscribe([this] { ++arrived; }));
  }
  FlightCoinFX& Effect(const char* file = "coin_fx.json") {
    FlightCoinFX& fx = Spawn<FlightCoinFX>(file);
    listening.Add(fx.Complete.Subscribe([this] { ++completed; }));
    return fx;
  }
  std::vector<FlightCoin*> Flying() {
    std::vector<FlightCoin*> out;
    for (engine::GameObject* root : world.MainScene().RootObjects()) {
      std::vector<FlightCoin*> coins;
      root->GetComponentsInChildren(coins, true);
      for (FlightCoin* coin : coins)
        if (coin->IsCommissioned()) out.push_back(coin);
    }
    return out;
  }

  int arrived = 0;
  int completed = 0;
  engine::CompositeDisposable listening;
};

TEST_F(FlyingCoins, ARunSendsItsCoinsInBatchesCompletesOnTheLastAndEveryCoinArrives) {
  FlightCoinFX& fx = Effect();
  EXPECT_TRUE(fx.OffersCallback("DoAnimation")) << "a scene wires the run by name";
  fx.OnCallback("DoAnimation");
  // The frame of each batch: the first at once, then one every 0.1 s.
  std::vector<int> batchFrames;
  for (int frame = 0; frame < 40 && completed == 0; ++frame) {
    const int before = fx.SpawnedCoins();
    Frames(1);
    if (fx.SpawnedCoins() != before) {
      EXPECT_EQ(fx.SpawnedCoins(), before + 5) << "frame " << frame;
      batchFrames.push_back(frame);
    }
  }
  ASSERT_EQ(batchFrames.size(), 4u);
  EXPECT_EQ(batchFrames[0], 0);
  for (std::size_t i = 1; i < batchFrames.size(); ++i)
    EXPECT_NEAR(batchFrames[i] - batchFrames[i - 1], 6, 1) << "0.1 s at 60 frames a second";
  EXPECT_EQ(completed, 1) << "with the last batch";
  Frames(60);
  EXPECT_EQ(arrived, 20);
  EXPECT_TRUE(Flying().empty());
  EXPECT_EQ(completed, 1);
}

TEST_F(FlyingCoins, ACleanupReturnsTheRunsCoinsAtOnceAndTheRunGoesOn) {
  FlightCoinFX& fx = Effect();
  fx.DoAnimation();
  Frames(9);
  ASSERT_EQ(Flying().size(), 10u);
  Data::Hub::Cleanup.OnNext({});
  EXPECT_TRUE(Flying().empty());
  EXPECT_EQ(arrived, 0) << "returned, not arrived";
  Frames(60);
  EXPECT_EQ(fx.SpawnedCoins(), 20);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(arrived, 10) << "the coins sent after the cleanup";
}

TEST_F(FlyingCoins, DisablingReturnsTheCoinsAndEndsTheRunButNotAnotherEffectsFlight) {
  FlightCoinFX& first = Effect();
  first.DoAnimation();
  Frames(60);  // all sent and arrived
  ASSERT_EQ(arrived, 20);
  FlightCoinFX& second = Effect();
  second.DoAnimation();
  Frames(1);
  ASSERT_EQ(Flying().size(), 5u) << "the same pooled coins fly again";
  first.GetGameObject().SetActive(false);
  EXPECT_EQ(Flying().size(), 5u) << "the coins of the second run are not the first's";
  second.GetGameObject().SetActive(false);
  EXPECT_TRUE(Flying().empty());
  Frames(30);
  EXPECT_EQ(second.SpawnedCoins(), 5) << "its run ended";
}

TEST_F(FlyingCoins, ABatchOfNoCoinsNeverSendsOneAndNeverCompletes) {
  FlightCoinFX& fx = Effect("coin_fx_no_batch.json");
  fx.DoAnimation();
  Frames(600);
  EXPECT_EQ(fx.SpawnedCoins(), 0);
  EXPECT_EQ(completed, 0);
}

TEST_F(FlyingCoins, ACoinFollowsAMovingDestinationAndArrivesWhereItIsAfterItsDuration) {
  FlightCoin& coin = *PoolingExt::Pool<FlightCoin>(Load("flight_coin.json"));
  engine::GameObject& target = world.MainScene().CreateObject("Target");
  target.GetTransform().SetPosition({10, 0, 0});
  coin.SetPosition({0, 0, 0});
  const float started = engine::Time::GameTime();
  coin.DoAnimation({0, 0, 0}, target.GetTransform(), 0.5f);
  engine::Vector3 atArrival{0.0f};
  float arrivedAt = 0.0f;
  listening.Add(Data::Hub::CoinFlightComplete.Subscribe([&] {
    atArrival = coin.GetTransform().Position();
    arrivedAt = engine::Time::GameTime();
  }));
  Frames(3);
  EXPECT_EQ(coin.GetTransform().Position(), engine::Vector3(0, 0, 0)) << "it fades in first";
  for (int frame = 0; frame < 60 && arrived == 0; ++frame) {
    target.GetTransform().SetPosition(target.GetTransform().Position() +
                                      engine::Vector3(0, 0.5f, 0));
    Frames(1);
    if (arrived == 0) {
      // On the line from its start to where the destination is now.
      const engine::Vector3 p = coin.GetTransform().Position();
      const engine::Vector3 to = target.GetTransform().Position();
      EXPECT_NEAR(p.x * to.y, p.y * to.x, 1e-3f);
    }
  }
  ASSERT_EQ(arrived, 1);
  EXPECT_NEAR(arrivedAt - started, 0.6f, 1.5f / 60.0f) << "fade-in 0.1 s and flight 0.5 s";
  EXPECT_NEAR(glm::distance(atArrival, target.GetTransform().Position()), 0.0f, 1e-4f);
  EXPECT_FALSE(coin.IsCommissioned());
}

}  // namespace
