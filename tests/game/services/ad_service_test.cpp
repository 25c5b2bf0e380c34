#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "game/services/remote_config_values.h"
#include "game/ui/widgets/popup.h"
#include "tests/game/services/ad_fixture.h"

namespace {

using Services::RewardedOutcome;
using services_testing::AdFixture;
using services_testing::RVShowReason;
using services_testing::VideoScreen;
using Strings = std::vector<std::string>;

class ScriptedAnswers : public AdFixture, public ::testing::WithParamInterface<int> {};

// Four screens with the four reasons ask on one frame, in an order that turns each round, so
// that every answer of the script reaches every kind of listener.
TEST_P(ScriptedAnswers, EachRequestIsAnsweredOnceOnALaterFrameInRequestOrder) {
  const int delay = GetParam();
  const std::vector<RewardedOutcome> round = {RewardedOutcome::RewardedThenClosed,
                                              RewardedOutcome::ClosedThenRewarded,
                                              RewardedOutcome::Closed, RewardedOutcome::Failed};
  std::vector<RewardedOutcome> script;
  for (int r = 0; r < 4; ++r)
    script.insert(script.end(), round.begin(), round.end());
  MakeService(script, delay);
  std::vector<VideoScreen*> screens;
  for (RVShowReason reason :
       {RVShowReason::Unlock, RVShowReason::Multiplier, RVShowReason::Skin, RVShowReason::Craft}) {
    screens.push_back(&MakeVideoScreen(reason));
  }
  const Strings calls[] = {{"rewarded", "closed"}, {"closed", "rewarded"}, {"closed"}, {"failed"}};
  for (int r = 0; r < 4; ++r) {
    journal.clear();
    Frames(1);
    const std::int64_t asked = engine::Time::FrameCount();
    for (int i = 0; i < 4; ++i)
      screens[(i + r) % 4]->Ask();
    Frames(delay - 1);
    EXPECT_TRUE(journal.empty()) << "answered before frame " << asked + delay;
    Frames(1);
    Strings expected;
    for (int i = 0; i < 4; ++i) {
      const std::string reason(Data::Analytics::ToString(screens[(i + r) % 4]->reason));
      for (const std::string& call : calls[i])
        expected.push_back(reason + " " + call + "@" + std::to_string(asked + delay));
    }
    EXPECT_EQ(journal, expected) << "round " << r;
    Frames(delay + 1);
    EXPECT_EQ(journal, expected) << "answered twice in round " << r;
  }
}

INSTANTIATE_TEST_SUITE_P(Delays, ScriptedAnswers, ::testing::Values(1, 3));

TEST_F(AdFixture, TheLastScriptedAnswerRepeatsAndRequestsWaitTheirTurn) {
  MakeService({RewardedOutcome::Failed, RewardedOutcome::Closed}, 2);
  auto& scores = MakeVideoScreen(RVShowReason::Multiplier);
  scores.errorPopup = false;
  Frames(1);
  scores.Ask();  // frame 1
  Frames(1);
  scores.Ask();  // frame 2
  scores.Ask();
  Frames(3);
  EXPECT_EQ(journal,
            (Strings{"Multiplier failed@3", "Multiplier closed@4", "Multiplier closed@4"}));
}

TEST_F(AdFixture, ASecondServiceRemovesItselfSoThatEachRequestIsAnsweredOnce) {
  engine::ScopedLogCapture log;
  MakeService();
  Services::AdService& first = *service;
  MakeService();
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "is a second ad service"), 1);
  Frames(1);
  MakeVideoScreen(RVShowReason::Skin).Ask();
  Frames(2);
  EXPECT_EQ(journal, (Strings{"Skin rewarded@2", "Skin closed@2"}));
  EXPECT_TRUE(first.IsActiveAndEnabled());
}

TEST_F(AdFixture, AListenerDestroyedBeforeItsAnswerIsSkippedAndTheOthersAnsweredInOrder) {
  engine::ScopedLogCapture log;
  MakeService({}, 2);
  auto& unlock = MakeVideoScreen(RVShowReason::Unlock, "Unlock stage");
  auto& scores = MakeVideoScreen(RVShowReason::Multiplier, "Scores stage");
  Frames(1);
  unlock.Ask();
  scores.Ask();
  engine::Destroy(unlock.GetGameObject());
  Frames(3);
  EXPECT_EQ(journal, (Strings{"Multiplier rewarded@3", "Multiplier closed@3"}));
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "(Unlock) was destroyed before its answer"), 1);
}

TEST_F(AdFixture, AFailedVideoShowsTheErrorPopupWhenItsListenerAsksForIt) {
  MakeService({RewardedOutcome::Failed});
  engine::GameObject& popupObject = world.MainScene().CreateObject("Popup");
  auto& text = world.MainScene()
                   .CreateObject("Text", &popupObject.GetTransform())
                   .AddComponent<engine::ui::Text>();
  auto& popup = popupObject.AddComponent<UI::Popup>();
  popup._text = text;
  service->_errorPopup = popup;
  auto& quiet = MakeVideoScreen(RVShowReason::Skin);
  quiet.errorPopup = false;
  Frames(1);
  quiet.Ask();
  Frames(1);
  EXPECT_FALSE(popup.IsShowing());
  MakeVideoScreen(RVShowReason::Craft).Ask();
  Frames(1);
  EXPECT_TRUE(popup.IsShowing());
  EXPECT_EQ(text.GetText(), service->_videoFailedText);
}

// Pacing with every limit set low enough to test in a few frames of a second each.
class InterstitialService : public AdFixture {
 protected:
  void SetUp() override {
    MakeService();
    Services::RemoteConfigValues pacing;
    pacing.int_grace_time = 2.0;
    pacing.int_grace_level = 1;
    pacing.cooldown_between_INTs = 3.0;
    pacing.cooldown_after_RVs = 2.0;
    Services::RemoteConfigValues::SetCurrent(pacing);
    Frames(1, 1.0f);
  }
  void Trace() {
    subscription = service->InterstitialAnswered.Subscribe(
        [this](bool shown) { traced.push_back(shown ? "shown" : "skipped"); });
  }
  void Complete() { Data::Hub::LevelComplete.OnNext({}); }

  engine::Subscription subscription;
  Strings traced;
};

TEST_F(InterstitialService, ShowsOnlyWhenThePacingAllowsAndAnswersOnALaterFrame) {
  auto& win = MakeInterstitialScreen();
  Trace();
  win.Ask();  // 1 s in, no level completed
  Frames(1, 1.0f);
  EXPECT_EQ(journal, (Strings{"interstitial failed@2"}));
  Complete();
  win.Ask();  // 2 s in, one level: shown
  EXPECT_EQ(journal.size(), 1u);
  Frames(1, 1.0f);
  EXPECT_EQ(journal.back(), "interstitial closed@3");
  win.Ask();  // 1 s after the last one
  Frames(2, 1.0f);
  win.Ask();  // 3 s after: shown
  Frames(1, 1.0f);
  EXPECT_EQ(traced, (Strings{"skipped", "shown", "skipped", "shown"}));

  // A rewarded video watched holds the next one back for its cooldown.
  MakeVideoScreen(RVShowReason::Multiplier).Ask();
  Frames(3, 1.0f);
  win.Ask();  // 3 s after the last interstitial, 2 s after the video: shown
  Frames(1, 1.0f);
  MakeVideoScreen(RVShowReason::Unlock).Ask();
  Frames(2, 1.0f);
  win.Ask();
  Frames(1, 1.0f);
  EXPECT_EQ(traced, (Strings{"skipped", "shown", "skipped", "shown", "shown", "skipped"}));
}

TEST_F(InterstitialService, OffersItsOwnOnlyWhenTheRemoteValuesSaySo) {
  Trace();
  Frames(3, 1.0f);
  Complete();
  Data::Hub::LevelStarted.OnNext({});
  Data::Hub::ControlPointChanged.OnNext(nullptr);
  Data::Hub::LevelFailed.OnNext({});
  Frames(1);
  EXPECT_TRUE(traced.empty());

  Services::RemoteConfigValues pacing = *Services::RemoteConfigValues::Current();
  pacing.Show_int_if_fail = true;
  pacing.INT_in_stage = true;
  pacing.cooldown_between_INTs = 0.0;
  Services::RemoteConfigValues::SetCurrent(pacing);
  Data::Hub::ControlPointChanged.OnNext(nullptr);  // not while no level plays
  Data::Hub::LevelStarted.OnNext({});
  Data::Hub::ControlPointChanged.OnNext(nullptr);
  Frames(2);
  Data::Hub::LevelFailed.OnNext({});
  Frames(2);
  EXPECT_EQ(traced, (Strings{"shown", "shown"}));
  EXPECT_TRUE(journal.empty());
}

TEST_F(AdFixture, TheAnalyticsSignalsAreLoggedWithTheirPayloads) {
  engine::ScopedLogCapture log;
  MakeService();
  Data::Hub::TrackRateUs.OnNext({"settings", 4});
  Data::Hub::TrackCompleteRewarded.OnNext({RVShowReason::Craft});
  Data::Hub::TrackShowBanner.OnNext();
  Data::Hub::TrackAdRevenue.OnNext({0.5, "USD", "main", "net", "unit", "win", "desktop"});
  const Strings expected = {
      "Analytics:: TrackRateUs ShowReason=\"settings\" RateResult=4",
      "Analytics:: TrackCompleteRewarded ShowReason=Craft", "Analytics:: TrackShowBanner",
      "Analytics:: TrackAdRevenue Value=0.5 Currency=\"USD\" InstanceName=\"main\" "
      "AdNetwork=\"net\" AdUnit=\"unit\" AdPlacement=\"win\" AdPlatform=\"desktop\""};
  Strings logged;
  for (const engine::LogEntry& entry : log.Entries()) {
    if (entry.level == engine::LogLevel::Info) logged.push_back(entry.message);
  }
  EXPECT_EQ(logged, expected);
}

}  // namespace
