#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/asset_database.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/services/address_opener.h"
#include "engine/services/project_settings.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "game/core/hub/hub.h"
#include "game/progression/player_profile.h"
#include "game/ui/rate_us/content_rules.h"
#include "game/ui/rate_us/rate_us_screen.h"
#include "tests/game/ui/widgets_fixture.h"

namespace {

using Data::Hub;
using Data::RateUs::RateUsData;
using engine::services::AddressOpener;
using Profile::PlayerProfile;
using UI::RateUsScreen;

constexpr std::int64_t kNow = 1'800'000'000;

// A rate-us screen with five stars, the game's project settings, a wall clock stopped at kNow,
// and journals of its reports and of the lobby transitions it asks for.
class RateUsTest : public testing_support::WidgetsFixture {
 protected:
  RateUsTest() {
    engine::services::RegisterContentTypes();
    engine::Time::SetWallClock([] { return kNow; });
    AddressOpener::ResetRecorded();
    engine::assets::LoadReport report;
    settings = game.Load<engine::services::ProjectSettings>("config/project_settings.json", report);
    badSettings =
        bad.Load<engine::services::ProjectSettings>("config/bad_project_settings.json", report);
    EXPECT_FALSE(report.HasErrors()) << report.ToString();
    engine::GameObject& object = Object("Rate us", nullptr, false);
    screen = &object.AddComponent<RateUsScreen>();
    engine::GameObject& root = Object("Panel", &object);
    screen->_root = &root;
    screen->_cg = &root.AddComponent<engine::ui::CanvasGroup>();
    rate = &Object("Rate", &root).AddComponent<engine::ui::Button>();
    cancel = &Object("No thanks", &root).AddComponent<engine::ui::Button>();
    screen->_rateBtn = rate;
    screen->_cancelBtn = cancel;
    screen->_rateBtnTrm = &rate->GetGameObject().GetTransform();
    screen->_noThanksTrm = &cancel->GetGameObject().GetTransform();
    screen->_rateText = &Label("Caption", &rate->GetGameObject());
    for (int i = 0; i < 5; ++i) {
      engine::GameObject& starObject = Object("Star", &root);
      auto& star = starObject.AddComponent<UI::StarButton>();
      star._button = &starObject.AddComponent<engine::ui::Button>();
      star._enabledGO = &Object("Lit", &starObject);
      star._disabledGO = &Object("Unlit", &starObject);
      screen->_starButtons.emplace_back(&star);
    }
    screen->_projectSettings = settings;
    object.SetActive(true);
    reports = Hub::TrackRateUs.Subscribe([this](const Data::Analytics::RateUsTrackData& data) {
      journal.push_back(data.ShowReason + " " + std::to_string(data.RateResult));
    });
    lobby = Hub::RequestLobbyTransition.Subscribe([this] { journal.push_back("lobby"); });
  }
  ~RateUsTest() override { engine::Time::SetWallClock({}); }

  void Request(bool fromSettings, bool toLobby) {
    Hub::ShowRateUs.OnNext(
        {.IsCalledFromSettings = fromSettings, .ShouldTransitionToLobby = toLobby});
  }
  void Click(engine::ui::Button& button) { button.OnPointerClick({}); }
  void Star(int index) { Click(*screen->_starButtons[static_cast<std::size_t>(index)]->_button); }
  std::vector<bool> Lit() const {
    std::vector<bool> lit;
    for (const auto& star : screen->_starButtons)
      lit.push_back(star->_enabledGO->ActiveSelf() && !star->_disabledGO->ActiveSelf());
    return lit;
  }
  void Settle() { Frames(120); }

  engine::assets::AssetDatabase game{SPELLPATH_ASSETS_DIR};
  engine::assets::AssetDatabase bad{RATE_US_CONTENT_DIR, "data/"};
  const engine::services::ProjectSettings* settings = nullptr;
  const engine::services::ProjectSettings* badSettings = nullptr;
  RateUsScreen* screen = nullptr;
  engine::ui::Button* rate = nullptr;
  engine::ui::Button* cancel = nullptr;
  std::vector<std::string> journal;
  engine::Subscription reports;
  engine::Subscription lobby;
};

TEST_F(RateUsTest, ARequestFromTheSettingsShowsTheStarsUnlitAndTheRateButtonOff) {
  EXPECT_FALSE(screen->IsShown()) << "hidden from its wake";
  Request(true, false);
  EXPECT_TRUE(screen->IsShown());
  EXPECT_EQ(Lit(), std::vector<bool>(5, false));
  EXPECT_FALSE(rate->Interactable());
  EXPECT_FLOAT_EQ(screen->_rateText->Alpha(), 0.3f);
  Settle();
  EXPECT_FLOAT_EQ(screen->_cg->Alpha(), 1.0f);
  EXPECT_NEAR(screen->_rateBtnTrm->LocalScale().x, 1.0f, 1e-4);
  EXPECT_NEAR(screen->_noThanksTrm->LocalScale().x, 1.0f, 1e-4);

  Click(*rate);
  EXPECT_TRUE(journal.empty()) << "no rating without a star";
  EXPECT_TRUE(screen->IsShown());
  EXPECT_FALSE(PlayerProfile::RateUsData().RateUsDeniedCompletely);

  Star(4);
  Star(2);
  EXPECT_EQ(Lit(), (std::vector<bool>{true, true, true, false, false}));
  EXPECT_EQ(screen->LastSelectedIndex(), 2);
  EXPECT_TRUE(rate->Interactable());
  EXPECT_FLOAT_EQ(screen->_rateText->Alpha(), 1.0f);
}

TEST_F(RateUsTest, RatingEndsThePromptForGoodAndOnlyFiveStarsOpenTheStorePage) {
  struct Case {
    int star;
    std::vector<std::string> opened;
  };
  const Case cases[] = {
      {3, {}},
      {4, {"market://details?id=com.studio.spellpath"}},
      {0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.star + 1);
    PlayerProfile::SetRateUsData({});
    AddressOpener::ResetRecorded();
    journal.clear();
    Request(true, false);
    Star(c.star);
    Click(*rate);
    Click(*rate);  // the fading panel takes no second answer
    Click(*cancel);
    Settle();
    EXPECT_EQ(AddressOpener::Recorded(), c.opened);
    EXPECT_TRUE(PlayerProfile::RateUsData().RateUsDeniedCompletely);
    EXPECT_EQ(journal, std::vector<std::string>{"user_action " + std::to_string(c.star + 1)});
    EXPECT_FALSE(screen->IsShown());
  }
}

TEST_F(RateUsTest, AnInvalidIdentifierOpensNothingAndSaysSo) {
  screen->_projectSettings = badSettings;
  engine::ScopedLogCapture log;
  Request(true, false);
  Star(4);
  Click(*rate);
  EXPECT_TRUE(AddressOpener::Recorded().empty());
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "bad_project_settings.json"), 1);
  EXPECT_EQ(journal, std::vector<std::string>{"user_action 5"});
}

TEST_F(RateUsTest, ACancelFromTheSettingsChangesNothingAndStaysInTheLobby) {
  const RateUsData before{.RateUsFirstCancel = true, .RateUsLevels = 3, .LastCancelTime = 7};
  PlayerProfile::SetRateUsData(before);
  Request(true, false);
  Click(*cancel);
  Settle();
  EXPECT_FALSE(screen->IsShown());
  EXPECT_EQ(PlayerProfile::RateUsData(), before);
  EXPECT_EQ(journal, std::vector<std::string>{"user_action 0"});
}

TEST_F(RateUsTest, AnAutomaticPromptsCancelsPostponeTheNextAndReturnToTheLobby) {
  PlayerProfile::SetTotalSessionsPlayed(5);
  Request(false, true);
  ASSERT_TRUE(screen->IsShown());
  Click(*cancel);
  EXPECT_EQ(journal, (std::vector<std::string>{"lobby", "auto_condition_met 0"}));
  RateUsData data = PlayerProfile::RateUsData();
  EXPECT_TRUE(data.RateUsFirstCancel);
  EXPECT_FALSE(data.RateUsSecondCancel);
  EXPECT_EQ(data.LastCancelTime, kNow);

  data.RateUsLevels = 4;
  data.LastCancelTime = kNow - 86400;
  PlayerProfile::SetRateUsData(data);
  journal.clear();
  Request(false, true);
  ASSERT_TRUE(screen->IsShown());
  Click(*cancel);
  data = PlayerProfile::RateUsData();
  EXPECT_TRUE(data.RateUsSecondCancel);
  EXPECT_EQ(data.RateUsLevels, 0);
  EXPECT_EQ(data.LastCancelTime, kNow);

  journal.clear();
  Request(false, true);
  EXPECT_FALSE(screen->IsShown()) << "too soon: hidden at once";
  EXPECT_EQ(journal, std::vector<std::string>{"lobby"}) << "and still back to the lobby";
}

TEST_F(RateUsTest, TheAutomaticConditionsFollowTheProfileAndTheClock) {
  struct Case {
    const char* name;
    RateUsData data;
    int sessions;
    bool shown;
  };
  const Case cases[] = {
      {"before any cancel, 4 sessions", {}, 4, false},
      {"before any cancel, 5 sessions", {}, 5, true},
      {"denied for good", {.RateUsDeniedCompletely = true}, 50, false},
      {"first cancel, a level, a day ago",
       {.RateUsFirstCancel = true, .RateUsLevels = 1, .LastCancelTime = kNow - 86400},
       0,
       true},
      {"first cancel, a level, a second short of a day",
       {.RateUsFirstCancel = true, .RateUsLevels = 1, .LastCancelTime = kNow - 86399},
       0,
       false},
      {"first cancel, no level",
       {.RateUsFirstCancel = true, .RateUsLevels = 0, .LastCancelTime = 0},
       0,
       false},
      {"second cancel, 4 levels",
       {.RateUsFirstCancel = true, .RateUsSecondCancel = true, .RateUsLevels = 4},
       0,
       false},
      {"second cancel, 5 levels",
       {.RateUsFirstCancel = true, .RateUsSecondCancel = true, .RateUsLevels = 5},
       0,
       true},
      {"second cancel, 5 levels, cancelled now",
       {.RateUsFirstCancel = true,
        .RateUsSecondCancel = true,
        .RateUsLevels = 5,
        .LastCancelTime = kNow},
       0,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerProfile::SetRateUsData(c.data);
    PlayerProfile::SetTotalSessionsPlayed(c.sessions);
    EXPECT_EQ(screen->ShouldShowRateUs(), c.shown);
    Request(false, false);
    EXPECT_EQ(screen->IsShown(), c.shown);
    screen->Hide(true);
  }
}

TEST_F(RateUsTest, TheValidatorWarnsOfAStarRowOfOtherThanFive) {
  for (const std::size_t stars : {std::size_t{5}, std::size_t{4}}) {
    screen->_starButtons.resize(stars);
    engine::assets::LoadReport problems;
    engine::assets::LoadReport warnings;
    UI::RateUs::CheckContentRules({&screen->GetGameObject()}, "scenes/Main.json", problems,
                                  warnings);
    EXPECT_FALSE(problems.HasErrors()) << problems.ToString();
    EXPECT_EQ(warnings.Diagnostics().size(), stars == 5 ? 0u : 1u) << warnings.ToString();
  }
}

}  // namespace
