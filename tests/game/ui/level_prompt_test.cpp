/*
 * Checks the prompt that appears when a level is loaded or over and turns a tap into the next hub
 * signal. The fixture assembles it from bare components, and the tests then reach it only through
 * hub signals and clicks. The two counters see every matching signal, whether the prompt or the
 * test sent it.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/subscription.h"
#include "engine/core/world.h"
#include "game/core/hub/hub.h"
#include "game/ui/prompt/level_prompt.h"

namespace {

using Data::Hub;
using UI::LevelPrompt;

class LevelPromptTest : public ::testing::Test {
 protected:
  LevelPromptTest() {
    engine::GameObject& object = world.MainScene().CreateObject("Prompt");
    // The object stays inactive while it is put together, so the prompt first becomes active with
    // its references already set.
    object.SetActive(false);
    group = &object.AddComponent<engine::ui::CanvasGroup>();
    label = &world.MainScene()
                 .CreateObject("Label", &object.GetTransform())
                 .AddComponent<engine::ui::Text>();
    prompt = &object.AddComponent<LevelPrompt>();
    prompt->SetReferences(*group, *label);
    object.SetActive(true);
    subscriptions.push_back(Hub::LevelStarted.Subscribe([this](const auto&) { ++started; }));
    subscriptions.push_back(
        Hub::RequestLobbyTransition.Subscribe([this](const auto&) { ++lobby; }));
  }
  void Tap() { prompt->OnPointerClick({}); }
  // Both conditions must hold: a visible prompt that lets clicks through does not count as shown.
  bool Shown() const { return group->Alpha() == 1.0f && group->BlocksRaycasts(); }

  engine::World world;
  engine::ui::CanvasGroup* group = nullptr;
  engine::ui::Text* label = nullptr;
  LevelPrompt* prompt = nullptr;
  std::vector<engine::Subscription> subscriptions;
  int started = 0;
  int lobby = 0;
};

TEST_F(LevelPromptTest, ALoadedLevelWaitsForATapToPlayAndTheEndForATapToGoOn) {
  EXPECT_FALSE(Shown());
  Hub::LevelGenerationCompleted.OnNext({0, "Location_1", 2, 2, "Level_3", 70});
  EXPECT_TRUE(Shown());
  EXPECT_EQ(label->GetText(), "LEVEL 3\nTAP TO PLAY");
  Tap();
  Tap();  // hidden now: a second tap reaches the hands, not the prompt
  EXPECT_EQ(started, 1);
  EXPECT_FALSE(Shown());

  Hub::LevelFailed.OnNext({});
  EXPECT_EQ(label->GetText(), "LEVEL FAILED\nTAP TO TRY AGAIN");
  Tap();
  EXPECT_EQ(lobby, 1);
  // At a level's end the tap leads to the lobby and must not start a level as well.
  EXPECT_EQ(started, 1);
  EXPECT_FALSE(Shown());
}

TEST_F(LevelPromptTest, HidesWhenSomeoneElseStartsOrMovesOn) {
  Hub::LevelGenerationCompleted.OnNext({});
  Hub::LevelStarted.OnNext({});
  EXPECT_FALSE(Shown());
  Hub::LevelComplete.OnNext({});
  EXPECT_EQ(label->GetText(), "LEVEL COMPLETE\nTAP TO CONTINUE");
  Hub::RequestLobbyTransition.OnNext({});
  EXPECT_FALSE(Shown());
  // A hidden prompt must ignore the tap, or the lobby would be requested twice.
  Tap();
  EXPECT_EQ(lobby, 1);  // only the one fired above
}

}  // namespace
