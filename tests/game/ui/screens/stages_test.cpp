#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "game/ui/screens/content_rules.h"
#include "game/ui/screens/reward_text.h"
#include "game/ui/screens/scores_stage.h"
#include "game/ui/screens/unlock_feature_stage.h"
#include "game/ui/screens/win_screen.h"
#include "tests/game/ui/screens/screens_fixture.h"

namespace {

using Data::Hub;
using Profile::PlayerProfile;
using testing_support::Answer;

const char* AnswerName(Answer answer) {
  switch (answer) {
    case Answer::RewardedThenClosed:
      return "rewarded, then closed";
    case Answer::ClosedThenRewarded:
      return "closed, then rewarded";
    case Answer::Closed:
      return "closed";
    case Answer::Failed:
      return "failed";
  }
  return "";
}

// ---- The scores stage -------------------------------------------------------------------------

class ScoresStageTest : public testing_support::ScreensFixture {};

TEST_F(ScoresStageTest, TheMultipliedRewardPaysWhatTheVideoAddsUnderEitherAnswerOrder) {
  struct Case {
    std::int64_t coins;
    const char* stage;
    const char* multiplier;
    const char* multiplied;
    std::int64_t added;
  };
  const Case cases[] = {
      {7, "templates/scores_x10.json", "10", "+70", 63},
      {0, "templates/scores_x10.json", "10", "+0", 0},
      {3, "templates/scores_x2.5.json", "2.5", "+8", 5},    // 7.5 rounds up to even
      {5, "templates/scores_x2.5.json", "2.5", "+12", 7}};  // 12.5 rounds down to even
  int made = 0;
  for (const Case& c : cases) {
    for (Answer answer : {Answer::RewardedThenClosed, Answer::ClosedThenRewarded}) {
      SCOPED_TRACE(std::to_string(c.coins) + " coins with " + c.stage + ", " + AnswerName(answer));
      engine::GameObject& object = SpawnScreen(c.stage);
      const std::string name = "Scores" + std::to_string(made++);
      object.SetName(name);
      auto* stage = object.GetComponent<UI::ScoresStage>();
      int completed = 0;
      auto counting = stage->Completed.Subscribe([&] { ++completed; });
      PlayLevelWith(c.coins);
      const std::int64_t before = PlayerProfile::SoftCurrency();

      stage->Toggle(true);
      EXPECT_EQ(TextOf(name + "/Coins"), "+" + std::to_string(c.coins));
      EXPECT_EQ(TextOf(name + "/Multiply/Multiplier"), c.multiplier);
      EXPECT_TRUE(Shown(name + "/Continue"));
      Click(name + "/Multiply");
      EXPECT_FALSE(Shown(name + "/Continue")) << "no way out while the video is asked for";
      Click(name + "/Multiply");
      ASSERT_EQ(ads.pending.size(), 1u) << "one video at a time";
      ads.AnswerNext(answer);

      EXPECT_EQ(TextOf(name + "/Coins"), c.multiplied);
      EXPECT_EQ(PlayerProfile::SoftCurrency() - before, c.added);
      EXPECT_EQ(completed, 1);
      stage->Toggle(false);
    }
  }
}

TEST_F(ScoresStageTest, AFailedVideoBringsContinueBackAndAClosedOneGoesOnWithoutPaying) {
  engine::GameObject& object = SpawnScreen("templates/scores_x10.json");
  auto* stage = object.GetComponent<UI::ScoresStage>();
  int completed = 0;
  auto counting = stage->Completed.Subscribe([&] { ++completed; });
  PlayLevelWith(7);
  const std::int64_t before = PlayerProfile::SoftCurrency();
  stage->Toggle(true);

  Click("Scores/Multiply");
  ads.AnswerNext(Answer::Failed);
  EXPECT_TRUE(Shown("Scores/Continue"));
  EXPECT_EQ(TextOf("Scores/Coins"), "+7");
  EXPECT_EQ(completed, 0);

  Click("Scores/Multiply");
  ASSERT_EQ(ads.pending.size(), 1u) << "after a failure the button asks again";
  ads.AnswerNext(Answer::Closed);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(PlayerProfile::SoftCurrency(), before);

  ads.AnswerNext(Answer::Closed);
  stage->RewardedVideoAdClosedEvent();
  EXPECT_EQ(completed, 1) << "a stage completes once per showing";
  stage->Toggle(true);
  Click("Scores/Continue");
  EXPECT_EQ(completed, 2) << "and again when shown anew";
}

TEST(RewardMath, SaturatesInsteadOfOverflowing) {
  EXPECT_EQ(UI::MultipliedReward(10.0f, 7), 70);
  EXPECT_EQ(UI::MultipliedReward(1e9f, 1000), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(UI::MultipliedReward(-1e9f, 1000), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(UI::MultipliedReward(std::numeric_limits<float>::quiet_NaN(), 5), 0);
  EXPECT_EQ(UI::MultiplierText(1.255f), "1.25") << "the float just below 1.255";
  EXPECT_EQ(UI::MultiplierText(0.125f), "0.12") << "an exact half goes to even";
  EXPECT_EQ(UI::MultiplierText(3.0f), "3");
  EXPECT_EQ(UI::MultiplierText(0.5f), "0.5");
}

TEST(TitleFormats, CarryTheLevelNumberAndNothingElse) {
  struct Case {
    const char* pattern;
    bool sound;
  };
  const Case cases[] = {{"Level {0} completed!", true},
                        {"{0}", true},
                        {"Level {0}: {{best}} is {0}", true},
                        {"Level", false},
                        {"Level {{0}}", false},  // braces, not a placeholder
                        {"Level {1}", false},
                        {"Level {0} of {1}", false},
                        {"Level {0", false}};
  for (const Case& c : cases) {
    EXPECT_EQ(UI::Screens::OnePlaceholderProblem(c.pattern).empty(), c.sound) << c.pattern;
  }
}

// ---- The unlock stage -------------------------------------------------------------------------

class UnlockStageTest : public testing_support::ScreensFixture {
 protected:
  UnlockStageTest() {
    stage = SpawnScreen("templates/unlock_stage.json").GetComponent<UI::UnlockFeatureStage>();
    counting = stage->Completed.Subscribe([this] { ++completed; });
    subscriptions.Add(Hub::ToggleLab.Subscribe(
        [this](bool open) { journal.push_back(open ? "lab open" : "lab closed"); }));
    subscriptions.Add(Hub::IntroduceFeature.Subscribe([this](const Data::Features::Feature& f) {
      journal.push_back("introduce " + f.FirstHand->Id() + "+" + f.SecondHand->Id());
    }));
  }
  std::string Buttons() {
    return ShownButtons("Unlock", {"Continue", "UnlockNow", "TryHand", "NoThanks"});
  }
  // Plays frames until the fill has arrived (at most a second).
  void Settle() { Frames(64); }

  UI::UnlockFeatureStage* stage = nullptr;
  int completed = 0;
  engine::Subscription counting;
  engine::CompositeDisposable subscriptions;
  std::vector<std::string> journal;
};

TEST_F(UnlockStageTest, AnUnfinishedPairOffersUnlockNowThenNoThanks) {
  stage->Toggle(true);
  EXPECT_EQ(Buttons(), "") << "nothing to press while the fill moves";
  Frames(20);
  EXPECT_EQ(Buttons(), "UnlockNow");
  Frames(30);
  EXPECT_EQ(Buttons(), "UnlockNow NoThanks");
  EXPECT_EQ(TextOf("Unlock/Widget/Percent"), "34%");
  Click("Unlock/NoThanks");
  EXPECT_EQ(completed, 1);
  EXPECT_TRUE(journal.empty());
}

TEST_F(UnlockStageTest, EachVideoAnswerLeadsToItsButtons) {
  struct Case {
    Answer answer;
    const char* after;  // the buttons once everything has settled
  };
  const Case cases[] = {{Answer::RewardedThenClosed, "TryHand"},
                        {Answer::ClosedThenRewarded, "TryHand"},
                        {Answer::Closed, "Continue"},
                        {Answer::Failed, "UnlockNow NoThanks"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(AnswerName(c.answer));
    PlayerProfile::SetUnlockingFeatureData({0, 0});
    stage->Toggle(true);
    Settle();
    Click("Unlock/UnlockNow");
    EXPECT_EQ(Buttons(), "");
    ads.AnswerNext(c.answer);
    if (c.answer == Answer::Failed) {
      EXPECT_EQ(Buttons(), "UnlockNow") << "the no-thanks delay starts anew";
    }
    Settle();
    EXPECT_EQ(Buttons(), c.after);
    EXPECT_EQ(completed, 0);
    stage->Toggle(false);
  }
}

TEST_F(UnlockStageTest, TryHandIntroducesThePairItCompletedEvenWhenCraftedPairsFollow) {
  // (C, D) were crafted already: completing (A, B) moves the record on to (E, F), so "the pair
  // before the current one" is (C, D), which this stage never showed.
  Own({"C", "D"});
  PlayerProfile::SetUnlockingFeatureData({0, 68});
  stage->Toggle(true);
  Settle();
  EXPECT_EQ(Buttons(), "TryHand");
  EXPECT_EQ(Record().Index, 2);
  Click("Unlock/TryHand");
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(journal, (std::vector<std::string>{"lab open", "introduce A+B"}));
}

// ---- The win screen ---------------------------------------------------------------------------

class WinScreenTest : public testing_support::ScreensFixture {
 protected:
  void Open(const char* path) {
    subscriptions.Add(Hub::WinSceenShown.Subscribe([this] { journal.push_back("shown"); }));
    subscriptions.Add(Hub::WinSceenClosed.Subscribe([this] { journal.push_back("closed"); }));
    subscriptions.Add(
        Hub::RequestLobbyTransition.Subscribe([this] { journal.push_back("lobby"); }));
    win = SpawnScreen(path).GetComponent<UI::WinScreen>();
    Hub::LevelGenerationCompleted.OnNext({0, "Location_1", 2, 2, "Level_3", 70});
    PlayLevelWith(7);
    Hub::LevelComplete.OnNext({});
  }
  // Past the two seconds before the screen shows.
  void WaitForShow() { Frames(130); }

  UI::WinScreen* win = nullptr;
  engine::CompositeDisposable subscriptions;
  std::vector<std::string> journal;
};

TEST_F(WinScreenTest, OneStageGoesBackToTheLobbyWhenItCompletes) {
  Open("templates/win_scores.json");
  Frames(120);
  EXPECT_FALSE(Shown("Win/Panel")) << "not before the delay";
  WaitForShow();
  EXPECT_TRUE(Shown("Win/Panel/Scores"));
  EXPECT_EQ(TextOf("Win/Panel/Title"), "Level 3 completed!");
  Click("Win/Panel/Scores/Continue");
  EXPECT_EQ(journal, (std::vector<std::string>{"shown", "lobby", "closed"}));
  EXPECT_FALSE(Shown("Win/Panel"));
  EXPECT_EQ(ads.interstitials, 1);
  Hub::RequestLobbyTransition.OnNext({});
  EXPECT_EQ(ads.interstitials, 1) << "hiding a hidden screen asks for nothing";
}

TEST_F(WinScreenTest, TwoStagesShowOneAfterTheOther) {
  Open("templates/win_scores_unlock.json");
  WaitForShow();
  EXPECT_TRUE(Shown("Win/Panel/Scores"));
  EXPECT_FALSE(Shown("Win/Panel/Unlock"));
  Click("Win/Panel/Scores/Continue");
  EXPECT_FALSE(Shown("Win/Panel/Scores"));
  EXPECT_TRUE(Shown("Win/Panel/Unlock"));
  EXPECT_EQ(journal, (std::vector<std::string>{"shown"}));
  Frames(64);
  Click("Win/Panel/Unlock/NoThanks");
  EXPECT_EQ(journal, (std::vector<std::string>{"shown", "lobby", "closed"}));
  EXPECT_EQ(ads.interstitials, 1);
}

TEST_F(WinScreenTest, AnUnlockStageFirstWithEveryPairUnlockedPassesStraightToTheNext) {
  PlayerProfile::SetUnlockingFeatureData({2, 100});
  Open("templates/win_unlock_scores.json");
  WaitForShow();
  EXPECT_FALSE(Shown("Win/Panel/Unlock"));
  EXPECT_TRUE(Shown("Win/Panel/Scores"));
  EXPECT_EQ(win->CurrentStage(), 1);
  Click("Win/Panel/Scores/Continue");
  EXPECT_EQ(journal, (std::vector<std::string>{"shown", "lobby", "closed"}));
}

TEST_F(WinScreenTest, RateUsClosesTheOpenScreenWithOneInterstitial) {
  Open("templates/win_scores_unlock.json");
  WaitForShow();
  Hub::ShowRateUs.OnNext({false, true});
  EXPECT_FALSE(Shown("Win/Panel"));
  EXPECT_EQ(journal, (std::vector<std::string>{"shown", "closed"}));
  EXPECT_EQ(ads.interstitials, 1);
}

TEST_F(WinScreenTest, LeavingDuringTheDelayCancelsTheShow) {
  for (int way = 0; way < 2; ++way) {
    SCOPED_TRACE(way == 0 ? "a lobby transition" : "a rate-us request");
    if (win == nullptr) {
      Open("templates/win_scores.json");
    } else {
      Hub::LevelComplete.OnNext({});
    }
    Frames(60);
    EXPECT_TRUE(win->ShowPending());
    if (way == 0) Hub::RequestLobbyTransition.OnNext({});
    if (way == 1) Hub::ShowRateUs.OnNext({false, false});
    WaitForShow();
    EXPECT_FALSE(win->ShowPending());
    EXPECT_FALSE(Shown("Win/Panel"));
    EXPECT_EQ(ads.interstitials, 0);
  }
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "shown"), 0);
}

TEST_F(WinScreenTest, AScreenWithoutStagesWarnsAndGoesBackToTheLobby) {
  engine::ScopedLogCapture log;
  Open("templates/win_no_stages.json");
  WaitForShow();
  EXPECT_EQ(journal, (std::vector<std::string>{"shown", "lobby", "closed"}));
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "WinScreen:: "), 1);
}

}  // namespace
