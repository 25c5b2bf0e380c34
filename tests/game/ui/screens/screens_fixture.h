#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/asset_database.h"
#include "engine/assets/template.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/data/contracts.h"
#include "game/core/hub/hub.h"
#include "game/level/player/stats_tracker.h"
#include "game/progression/player_profile.h"
#include "game/ui/content_types.h"
#include "game/ui/screens/content_types.h"
#include "tests/game/features/features_fixture.h"

namespace testing_support {

// How the advertising service answers a rewarded request.
enum class Answer { RewardedThenClosed, ClosedThenRewarded, Closed, Failed };

// Stands in for the advertising service: it keeps the rewarded requests until the test answers
// them, and counts the interstitials asked for.
class FakeAds {
 public:
  FakeAds() {
    subscriptions_.Add(Data::Hub::ShowRewardedVideo.Subscribe(
        [this](Data::Contracts::IRewardedVideoListener* const& listener) {
          pending.push_back(listener);
        }));
    subscriptions_.Add(Data::Hub::ShowInterstitial.Subscribe(
        [this](Data::Contracts::IInterstitialListener* const&) { ++interstitials; }));
  }

  // Answers the oldest request; false when there is none.
  bool AnswerNext(Answer answer) {
    if (pending.empty()) return false;
    Data::Contracts::IRewardedVideoListener* listener = pending.front();
    pending.erase(pending.begin());
    switch (answer) {
      case Answer::RewardedThenClosed:
        listener->RewardedVideoAdRewardedEvent();
        listener->RewardedVideoAdClosedEvent();
        break;
      case Answer::ClosedThenRewarded:
        listener->RewardedVideoAdClosedEvent();
        listener->RewardedVideoAdRewardedEvent();
        break;
      case Answer::Closed:
        listener->RewardedVideoAdClosedEvent();
        break;
      case Answer::Failed:
        listener->RewardedVideoAdShowFailedEvent();
        break;
    }
    return true;
  }

  std::vector<Data::Contracts::IRewardedVideoListener*> pending;
  int interstitials = 0;

 private:
  engine::CompositeDisposable subscriptions_;
};

// The features world of the features tests (pairs (A, B) in 3 levels, (C, D) in 1, (E, F) in 7)
// with a stats tracker, a features manager, a stand-in ad service and the screens' test content.
class ScreensFixture : public FeaturesFixture {
 protected:
  ScreensFixture() {
    UI::RegisterContentTypes();
    UI::Screens::RegisterContentTypes();
    world.MainScene().CreateObject("Stats").AddComponent<Player::StatsTracker>();
    Manager();
  }

  engine::GameObject& SpawnScreen(const char* path) {
    engine::assets::LoadReport report;
    const auto* source = screens.Load<engine::assets::Template>(path, report);
    EXPECT_FALSE(report.HasErrors()) << report.ToString();
    return *engine::assets::Instantiate(*source);
  }

  // A level that brought `coins`: started, and the coins credited on the way.
  static void PlayLevelWith(std::int64_t coins) {
    Data::Hub::LevelStarted.OnNext({});
    using Profile::PlayerProfile;
    PlayerProfile::SetSoftCurrency(PlayerProfile::SoftCurrency() + coins);
  }

  engine::GameObject& Find(const std::string& path) {
    engine::GameObject* found = world.MainScene().Find(path);
    EXPECT_NE(found, nullptr) << path;
    return *found;
  }
  bool Shown(const std::string& path) { return Find(path).ActiveInHierarchy(); }
  void Click(const std::string& path) {
    engine::GameObject& object = Find(path);
    ASSERT_TRUE(object.ActiveInHierarchy()) << path << " is not on the screen";
    object.GetComponent<engine::ui::Button>()->OnClick().Invoke();
  }
  std::string TextOf(const std::string& path) {
    return Find(path).GetComponent<engine::ui::Text>()->GetText();
  }
  // The buttons of `paths` that are on the screen, joined by spaces.
  std::string ShownButtons(const std::string& parent, const std::vector<std::string>& names) {
    std::string shown;
    for (const std::string& name : names) {
      if (!Shown(parent + "/" + name)) continue;
      if (!shown.empty()) shown += ' ';
      shown += name;
    }
    return shown;
  }

  FakeAds ads;
  engine::assets::AssetDatabase screens{SCREENS_CONTENT_DIR, "data/"};
};

}  // namespace testing_support
