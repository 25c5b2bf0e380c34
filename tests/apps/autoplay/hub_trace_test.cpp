#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "apps/spellpath/autoplay/hub_trace.h"
#include "engine/assets/asset_database.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/core/hub/hub.h"
#include "game/enemies/elements/conditon_message.h"
#include "game/enemies/enemy/enemy.h"
#include "game/features/feature.h"
#include "game/hands/config/hand_config.h"
#include "game/hands/content_types.h"
#include "game/level/content_types.h"
#include "game/level/data/level_data.h"
#include "game/level/flow/control_point.h"
#include "game/services/ad_service.h"
#include "game/services/scripted_ads.h"

namespace {

using Data::Hub;

// The sink keeps a pointer to this object, so a Lines must stay in place for as long as the trace
// writes to it. The tests declare it before the trace, which is therefore destroyed first.
struct Lines {
  std::vector<std::string> lines;
  Autoplay::HubTrace::Sink Sink() {
    return [this](std::string_view line) { lines.emplace_back(line); };
  }
};

// Takes the payload type out of a signal's type. The general template has no definition, so a
// listed signal that is not a Subject stops the build instead of being passed over.
template <class Signal>
struct PayloadOf;
template <class T>
struct PayloadOf<engine::rx::Subject<T>> {
  using type = T;
};

// A payload of each kind the hub carries, for firing every signal once.
template <class T>
T Sample() {
  // Value-initialised: a null pointer, zero, false or an empty string, depending on the payload.
  return T{};
}
template <>
Data::Elements::ConditonMessage Sample() {
  // A message with a null enemy, so the trace also has to print a condition that belongs to
  // nobody.
  return {nullptr, {}};
}

TEST(HubTrace, PrintsEverySignalByName) {
  Lines out;
  Autoplay::HubTrace trace(out.Sink());
  std::vector<std::string> expected;
#define SPELLPATH_FIRE(Type, name)                                                \
  expected.push_back("hub 0 " #name);                                             \
  Hub::name.OnNext(Sample<PayloadOf<std::decay_t<decltype(Hub::name)>>::type>()); \
  if (out.lines.size() == expected.size()) {                                      \
    out.lines.back() = out.lines.back().substr(0, expected.back().size());        \
  }
  SPELLPATH_HUB_SIGNALS(SPELLPATH_FIRE)
#undef SPELLPATH_FIRE
  EXPECT_EQ(out.lines, expected);
}

struct PayloadForm {
  // A deferred call, because the signal may fire only once the trace for its form is listening.
  std::function<void()> fire;
  const char* line;
};

// A rewarded video asked for a skin.
struct SkinVideo final : Data::Contracts::IRewardedVideoListener {
  Data::Analytics::RVShowReason ShowReason() const override {
    return Data::Analytics::RVShowReason::Skin;
  }
  void RewardedVideoAdClosedEvent() override {}
  void RewardedVideoAdRewardedEvent() override {}
  void RewardedVideoAdShowFailedEvent() override {}
  bool ShowErrorPopup() const override { return true; }
};
struct Interstitial final : engine::Component, Data::Contracts::IInterstitialListener {
  void InterstitialAdClosedEvent() override {}
  void InterstitialAdShowFailedEvent() override {}
};

TEST(HubTrace, PrintsEachPayloadInItsShortForm) {
  Levels::RegisterContentTypes();
  Hands::RegisterContentTypes();
  engine::assets::AssetDatabase assets{AUTOPLAY_CONTENT_DIR, "data/"};
  engine::assets::LoadReport report;
  const auto* street = assets.Load<Data::Levels::LevelData>("config/levels/street.json", report);
  const auto* ice = assets.Load<Data::Hands::HandConfig>("config/hands/ice_hand.json", report);
  const auto* cards = assets.Load<Data::Hands::HandConfig>("config/hands/card_hand.json", report);
  ASSERT_TRUE(street != nullptr && ice != nullptr && cards != nullptr) << report.ToString();

  engine::ScopedLogCapture log;  // a bare enemy says it cannot walk
  engine::World world;
  engine::Scene& scene = world.MainScene();
  engine::GameObject& path = scene.CreateObject("Path");
  scene.CreateObject("Start", &path.GetTransform()).AddComponent<Levels::ControlPoint>();
  scene.CreateObject("Bend", &path.GetTransform());
  auto& stop =
      scene.CreateObject("Stop", &path.GetTransform()).AddComponent<Levels::ControlPoint>();
  auto& zombie = scene.CreateObject("Zombie \"2\"").AddComponent<Enemies::Enemy>();
  SkinVideo video;
  auto& interstitial = scene.CreateObject("Win screen").AddComponent<Interstitial>();
  Data::Levels::LevelMetaData meta;
  meta.Name = "Level_3";

  const std::vector<PayloadForm> forms = {
      {[] { Hub::Cleanup.OnNext(); }, "hub 1 Cleanup"},
      {[] { Hub::LevelProgressChanged.OnNext(0.5f); }, "hub 1 LevelProgressChanged 0.5"},
      {[] { Hub::LevelProgressChanged.OnNext(1.0f / 3.0f); },
       "hub 1 LevelProgressChanged 0.33333334"},
      {[] { Hub::ToggleLab.OnNext(true); }, "hub 1 ToggleLab true"},
      {[] { Hub::SoftCurrencyChanged.OnNext(150); }, "hub 1 SoftCurrencyChanged 150"},
      {[] { Hub::RightHandChanged.OnNext("IceHand"); }, "hub 1 RightHandChanged \"IceHand\""},
      {[&] { Hub::LevelGenerationStarted.OnNext(street); },
       "hub 1 LevelGenerationStarted \"Street\""},
      {[] { Hub::LevelGenerationStarted.OnNext(nullptr); }, "hub 1 LevelGenerationStarted none"},
      {[&] { Hub::LevelGenerationCompleted.OnNext(meta); },
       "hub 1 LevelGenerationCompleted \"Level_3\""},
      {[&] { Hub::ControlPointChanged.OnNext(&stop); }, "hub 1 ControlPointChanged 1"},
      {[&] { Hub::EnemyDied.OnNext(&zombie); }, "hub 1 EnemyDied \"Zombie \\\"2\\\"\""},
      {[&] {
         Hub::EnemyConditionAdded.OnNext({&zombie, {}});
       },
       "hub 1 EnemyConditionAdded \"Zombie \\\"2\\\"\" none"},
      {[] {
         Hub::SelectedSkinChanged.OnNext({"IceHand", "IceBlue"});
       },
       "hub 1 SelectedSkinChanged \"IceHand\" \"IceBlue\""},
      {[] { Hub::IntroduceFeature.OnNext({}); }, "hub 1 IntroduceFeature none+none"},
      {[&] {
         Hub::IntroduceFeature.OnNext({ice, cards});
       },
       "hub 1 IntroduceFeature IceHand+CardHand"},
      {[] {
         Hub::ShowRateUs.OnNext({true, false});
       },
       "hub 1 ShowRateUs settings=true lobby=false"},
      {[] {
         Hub::TrackRateUs.OnNext({"win", 5});
       },
       "hub 1 TrackRateUs \"win\" 5"},
      {[&] { Hub::ShowRewardedVideo.OnNext(&video); }, "hub 1 ShowRewardedVideo Skin"},
      {[&] { Hub::ShowInterstitial.OnNext(&interstitial); },
       "hub 1 ShowInterstitial \"Win screen\""},
      {[] { Hub::ShowInterstitial.OnNext(nullptr); }, "hub 1 ShowInterstitial none"},
      {[] { Hub::TrackShowRewarded.OnNext({Data::Analytics::RVShowReason::Craft}); },
       "hub 1 TrackShowRewarded Craft"},
      {[] {
         Hub::TrackAdRevenue.OnNext({0.25, "USD", "i", "n", "u", "p", "android"});
       },
       "hub 1 TrackAdRevenue 0.25 \"USD\" \"i\" \"n\" \"u\" \"p\" \"android\""},
  };
  world.Step(0.02f);  // the frame count reads 1 from now on
  for (const PayloadForm& form : forms) {
    Lines out;
    Autoplay::HubTrace trace(out.Sink());
    form.fire();
    EXPECT_EQ(out.lines, std::vector<std::string>{form.line});
  }
}

TEST(HubTrace, PrintsEachAdAnswerBeforeItsListenerHearsIt) {
  engine::World world;
  engine::GameObject& ads = world.MainScene().CreateObject("Ads");
  auto& service = ads.AddComponent<Services::AdService>();
  service.SetPresenter(std::make_unique<Services::ScriptedAds>(
      std::vector<Services::RewardedOutcome>{Services::RewardedOutcome::ClosedThenRewarded,
                                             Services::RewardedOutcome::Failed},
      2));
  Lines out;
  Autoplay::HubTrace trace(out.Sink());
  trace.WatchAds(service);
  SkinVideo video;
  auto& interstitial = world.MainScene().CreateObject("Win screen").AddComponent<Interstitial>();
  world.Step(0.02f);
  Hub::ShowRewardedVideo.OnNext(&video);
  Hub::ShowRewardedVideo.OnNext(&video);
  Hub::ShowInterstitial.OnNext(&interstitial);  // inside the grace time
  for (int i = 0; i < 3; ++i)
    world.Step(0.02f);
  EXPECT_EQ(out.lines, (std::vector<std::string>{
                           "hub 1 ShowRewardedVideo Skin", "hub 1 ShowRewardedVideo Skin",
                           "hub 1 ShowInterstitial \"Win screen\"", "ad 2 interstitial skipped",
                           "ad 3 Skin closed+rewarded", "ad 3 Skin failed"}));
}

}  // namespace
