#include "game/features/unlock_feature_ui.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "tests/game/features/features_fixture.h"

namespace {

using Features::UnlockFeatureUI;

// The widget of the test data: 100 % a second at most, and no fill longer than 0.25 s.
class UnlockFeatureUITest : public testing_support::FeaturesFixture {
 protected:
  UnlockFeatureUITest() {
    Manager();
    engine::GameObject& root = Spawn("templates/unlock_ui.json");
    ui = root.GetComponent<UnlockFeatureUI>();
    text = world.MainScene().Find("Unlock/Percent")->GetComponent<engine::ui::Text>();
    fill = world.MainScene().Find("Unlock/FirstFill")->GetComponent<engine::ui::Image>();
    icon = world.MainScene().Find("Unlock/SecondIcon")->GetComponent<engine::ui::Image>();
    animation =
        world.MainScene().Find("Unlock/FirstIcon")->GetComponent<Tweening::ScaleAnimation>();
    completions = ui->AnimationComplete.Subscribe([this] { ++completed; });
  }

  // The texts shown, frame by frame, until the fill stops.
  std::vector<std::string> Play() {
    std::vector<std::string> shown;
    for (int i = 0; i < 200 && ui->AnimationIsPlaying(); ++i) {
      Frames(1);
      if (shown.empty() || shown.back() != text->GetText()) shown.push_back(text->GetText());
    }
    return shown;
  }

  UnlockFeatureUI* ui = nullptr;
  engine::ui::Text* text = nullptr;
  engine::ui::Image* fill = nullptr;
  engine::ui::Image* icon = nullptr;
  Tweening::ScaleAnimation* animation = nullptr;
  int completed = 0;
  engine::Subscription completions;
};

TEST_F(UnlockFeatureUITest, SetupShowsTheCurrentPairAndItsProgress) {
  Profile::PlayerProfile::SetUnlockingFeatureData({0, 68});
  animation->Target().SetLocalScale({1.3f, 1.3f, 1});
  ui->Setup();
  EXPECT_EQ(text->GetText(), "68%");
  EXPECT_FLOAT_EQ(fill->FillAmount(), 0.68f);
  EXPECT_EQ(icon->GetSprite(),
            Features::FeaturesManager::Instance()->GetUnlockingFeature().SecondHand->Icon());
  EXPECT_NE(icon->GetSprite(), nullptr);
  EXPECT_EQ(animation->Target().LocalScale(), engine::Vector3(1.0f));
  EXPECT_FALSE(ui->NewFeatureUnlocked());
}

TEST_F(UnlockFeatureUITest, EachWonLevelCountsUpToTheStoredValueAndTheThirdUnlocks) {
  ui->Setup();
  const std::vector<std::string> first = Play();
  EXPECT_TRUE(first.empty()) << "nothing to play before an add";
  ui->AddProgessForLevel();
  EXPECT_TRUE(ui->AnimationIsPlaying());
  const std::vector<std::string> shown = Play();
  ASSERT_GE(shown.size(), 10u) << "counts up in steps";
  EXPECT_EQ(shown.back(), "34%");
  for (std::size_t i = 1; i < shown.size(); ++i)
    EXPECT_LT(std::stoi(shown[i - 1]), std::stoi(shown[i]));
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(ui->NewFeatureUnlocked());
  EXPECT_FALSE(animation->IsPlaying());
  ui->Evaluate();
  Play();
  ui->AddProgessForLevel();
  Play();
  EXPECT_EQ(text->GetText(), "100%");
  EXPECT_FLOAT_EQ(fill->FillAmount(), 1.0f);
  EXPECT_TRUE(ui->NewFeatureUnlocked());
  EXPECT_TRUE(animation->IsPlaying()) << "the unlock animations play once the fill arrives";
  EXPECT_EQ(unlocked, (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(completed, 3);
}

TEST_F(UnlockFeatureUITest, ALongFillKeepsToTheLongestTimeAllowed) {
  ui->Setup();
  ui->AddFullProgress();
  int frames = 0;
  while (ui->AnimationIsPlaying() && frames < 100) {
    Frames(1);
    ++frames;
  }
  EXPECT_EQ(frames, 16) << "100 % in 0.25 s, not in 1 s";
  EXPECT_TRUE(ui->NewFeatureUnlocked());
}

TEST_F(UnlockFeatureUITest, NothingIsUnlockedWhenEveryPairIsOwnedAlready) {
  for (int i = 0; i < 3; ++i)
    Features::FeaturesManager::Instance()->CompleteProgress();
  ui->Setup();
  ui->AddFullProgress();
  Play();
  EXPECT_FALSE(ui->NewFeatureUnlocked());
  EXPECT_FALSE(animation->IsPlaying());
  EXPECT_EQ(text->GetText(), "100%");
  EXPECT_EQ(completed, 1);
}

}  // namespace
