#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "game/core/hub/hub.h"
#include "game/progression/crafting/content_types.h"
#include "game/progression/player_profile.h"
#include "game/ui/craft_lab/content_types.h"
#include "game/ui/craft_lab/craft_lab_ui.h"
#include "tests/game/ui/lab/lab_fixture.h"

namespace {

using Data::Hub;
using Profile::PlayerProfile;
using testing_support::Answer;

constexpr const char* kPanel = "Canvas/Craft/Panel";

// The test craft laboratory: a palette of A, B, C, D, E, F, Right and Left, two slots, and the
// recipes A+B -> C, C+A -> D, Right+A -> Left (owned from the start), E+F -> A.
class CraftLabTest : public testing_support::LabFixture {
 protected:
  CraftLabTest() {
    Crafting::RegisterContentTypes();
    UI::CraftLab::RegisterContentTypes();
    Spawn("templates/lab/craft_lab.json");
    screen = Find("Canvas/Craft").GetComponent<UI::CraftLabUI>();
    subscriptions.Add(Hub::LevelStarted.Subscribe([this] { journal.emplace_back("started"); }));
    subscriptions.Add(Hub::ToggleCraftLab.Subscribe(
        [this](bool open) { journal.emplace_back(open ? "opened" : "closed"); }));
    subscriptions.Add(Hub::LeftHandChanged.Subscribe(
        [this](const std::string& id) { journal.push_back("left " + id); }));
    subscriptions.Add(Hub::RightHandChanged.Subscribe(
        [this](const std::string& id) { journal.push_back("right " + id); }));
  }

  static void LevelGenerated() { Hub::LevelGenerationCompleted.OnNext({}); }
  void Open() {
    Hub::ToggleCraftLab.OnNext(true);
    journal.clear();
  }
  static std::string PaletteItem(const char* hand) {
    return std::string(kPanel) + "/Palette/" + hand;
  }
  UI::CraftLabUIItem& ItemOf(const std::string& path) {
    return *Find(path).GetComponent<UI::CraftLabUIItem>();
  }
  // Taps what is at `path` as a finger does, if it is on the screen.
  void TapItem(const std::string& path) {
    if (Shown(path)) ItemOf(path).OnPointerClick({});
  }
  // Taps a palette hand and lets its flight land.
  void Choose(const char* hand) {
    TapItem(PaletteItem(hand));
    Frames(10);
  }
  std::string Buttons() { return ShownButtons(kPanel, {"Merge", "MergeAd", "Apply"}); }
  std::string Pair() {
    std::string text;
    for (const std::string& id : screen->Combination())
      text += (text.empty() ? "" : "+") + id;
    return text;
  }

  UI::CraftLabUI* screen = nullptr;
  std::vector<std::string> journal;
  engine::CompositeDisposable subscriptions;
};

TEST_F(CraftLabTest, WithOneHandChosenOnlyHandsThatMakeSomethingWithItStayUntinted) {
  Own({"A", "B", "C", "E", "F"});
  Open();
  for (const char* hand : {"A", "B", "C", "E", "F", "Right", "Left"})
    EXPECT_FALSE(ItemOf(PaletteItem(hand)).IsBlackedOut()) << hand;
  EXPECT_FALSE(Shown(PaletteItem("D")));  // not owned
  Choose("A");
  struct Case {
    const char* hand;
    bool shown;
    bool tinted;
  };
  const Case cases[] = {
      {"A", false, false},  // in the slot
      {"B", true, false},  {"C", true, false}, {"Right", true, false}, {"Left", true, true},
      {"E", true, true},   {"F", true, true},  {"D", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Shown(PaletteItem(c.hand)), c.shown) << c.hand;
    if (c.shown) {
      EXPECT_EQ(ItemOf(PaletteItem(c.hand)).IsBlackedOut(), c.tinted) << c.hand;
    }
  }
  EXPECT_TRUE(Shown(std::string(kPanel) + "/Choose"));
  // A tinted hand ignores the tap.
  TapItem(PaletteItem("E"));
  Frames(10);
  EXPECT_EQ(Pair(), "A");
  Choose("B");
  for (const char* hand : {"C", "E", "F", "Right", "Left"})
    EXPECT_TRUE(ItemOf(PaletteItem(hand)).IsBlackedOut()) << hand;
  EXPECT_FALSE(Shown(std::string(kPanel) + "/Choose"));
  EXPECT_EQ(StandShows("Canvas/Stand"), "C");
}

TEST_F(CraftLabTest, AHandThatMakesNothingWithTheChosenOneStartsANewPair) {
  Own({"A", "E", "F"});
  Open();
  Choose("A");
  // Only code can reach a tinted hand; the rule still holds for it.
  UI::CraftLabUIItem& e = ItemOf(PaletteItem("E"));
  e.Click.OnNext(&e);
  Frames(10);
  EXPECT_EQ(Pair(), "E");
  EXPECT_TRUE(Shown(PaletteItem("A")));
  EXPECT_FALSE(Shown(std::string(kPanel) + "/Slot 2/Item"));
  Choose("F");
  EXPECT_EQ(Pair(), "E+F");
}

TEST_F(CraftLabTest, TapsDuringAFlightOrWithBothSlotsFullAreDropped) {
  Own({"A", "B", "C"});
  Open();
  TapItem(PaletteItem("A"));
  TapItem(PaletteItem("B"));  // A is still flying
  Frames(10);
  EXPECT_EQ(Pair(), "A");
  TapItem(PaletteItem("B"));
  TapItem(std::string(kPanel) + "/Slot 1/Item");  // a slot tap during the flight
  Frames(10);
  EXPECT_EQ(Pair(), "A+B");
  UI::CraftLabUIItem& c = ItemOf(PaletteItem("C"));
  c.Click.OnNext(&c);
  Frames(10);
  EXPECT_EQ(Pair(), "A+B");
  // The slot item landed on its slot.
  EXPECT_EQ(Find(std::string(kPanel) + "/Slot 2/Item")
                .GetComponent<engine::ui::RectTransform>()
                ->LocalPosition(),
            engine::Vector2(0.0f));
}

TEST_F(CraftLabTest, RemovingAHandFromAMergedPairForgetsTheMerge) {
  Own({"A", "B"});
  LevelGenerated();
  Open();
  Choose("A");
  Choose("B");
  ASSERT_EQ(Buttons(), "Merge");
  Click(std::string(kPanel) + "/Merge");
  EXPECT_EQ(Buttons(), "Apply");
  TapItem(std::string(kPanel) + "/Slot 2/Item");
  EXPECT_EQ(Pair(), "A");
  EXPECT_FALSE(screen->Merged());
  EXPECT_EQ(StandShows("Canvas/Stand"), "empty");
  Choose("C");
  // C+A makes D, which nobody owns: it needs its own merge (a video now), not Apply.
  EXPECT_EQ(Buttons(), "MergeAd");
  EXPECT_FALSE(PlayerProfile::UnlockedHandIds().Contains("D"));
}

TEST_F(CraftLabTest, AnOwnedResultOffersOnlyApplyAndOnlyWhileALevelWaits) {
  Own({"A"});
  Open();
  Choose("Right");
  Choose("A");
  EXPECT_EQ(StandShows("Canvas/Stand"), "Left");
  EXPECT_EQ(Buttons(), "");  // the next level is still loading
  LevelGenerated();
  EXPECT_EQ(Buttons(), "Apply");
  Hub::LevelFailed.OnNext({});
  EXPECT_EQ(Buttons(), "");
  LevelGenerated();
  ASSERT_EQ(Buttons(), "Apply");
  Click(std::string(kPanel) + "/Apply");
  EXPECT_EQ(journal, (std::vector<std::string>{"left Left", "right Left", "closed", "started"}));
}

TEST_F(CraftLabTest, TheFirstMergeIsFreeAndLaterOnesCostAVideoAlsoAfterARestart) {
  Own({"A", "B"});
  Hub::HandUnlocked.OnNext("B");
  const std::string craftMark = "Canvas/CraftBtn/Mark/Dot";
  EXPECT_TRUE(Find(craftMark).ActiveSelf());
  LevelGenerated();
  Open();
  Choose("A");
  Choose("B");
  EXPECT_EQ(Buttons(), "Merge");
  unlocked.clear();
  Click(std::string(kPanel) + "/Merge");
  EXPECT_EQ(unlocked, std::vector<std::string>{"C"});
  EXPECT_TRUE(PlayerProfile::NewHandsIds().Contains("C"));
  EXPECT_TRUE(PlayerProfile::FreeCombinationUsed());
  EXPECT_EQ(TextOf(std::string(kPanel) + "/Name"), "");  // the test hands have no names
  EXPECT_FALSE(Shown(std::string(kPanel) + "/Elements"));
  EXPECT_TRUE(Shown(std::string(kPanel) + "/Name"));
  EXPECT_TRUE(Find(craftMark).ActiveSelf());  // C+A -> D is waiting

  Open();
  Choose("A");
  Choose("C");
  EXPECT_EQ(Buttons(), "MergeAd");
  PlayerProfile::SaveData();
  Frames(1);
  PlayerProfile::Init();  // a restart: the profile comes back from its file
  EXPECT_TRUE(PlayerProfile::FreeCombinationUsed());
  Open();
  Choose("C");
  Choose("A");
  EXPECT_EQ(Buttons(), "MergeAd");
}

TEST_F(CraftLabTest, AVideoMergesOnlyWhenItRewardsTheSamePair) {
  PlayerProfile::SetFreeCombinationUsed(true);
  Own({"A", "B"});
  LevelGenerated();
  struct Case {
    Answer answer;
    bool merged;
    const char* buttons;
  };
  const Case cases[] = {
      {Answer::RewardedThenClosed, true, "Apply"},
      {Answer::ClosedThenRewarded, true, "Apply"},
      {Answer::Closed, false, "MergeAd"},
      {Answer::Failed, false, "MergeAd"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.answer));
    PlayerProfile::UnlockedHandIds().Remove("C");
    Open();
    Choose("A");
    Choose("B");
    Click(std::string(kPanel) + "/MergeAd");
    EXPECT_EQ(Buttons(), "");
    EXPECT_TRUE(screen->WaitingForAd());
    ASSERT_TRUE(ads.AnswerNext(c.answer));
    EXPECT_FALSE(screen->WaitingForAd());
    EXPECT_EQ(screen->Merged(), c.merged);
    EXPECT_EQ(PlayerProfile::UnlockedHandIds().Contains("C"), c.merged);
    EXPECT_EQ(Buttons(), c.buttons);
  }
}

TEST_F(CraftLabTest, AVideoAnsweredAfterTheScreenWasOpenedAgainMergesNothing) {
  PlayerProfile::SetFreeCombinationUsed(true);
  Own({"A", "B"});
  Open();
  Choose("A");
  Choose("B");
  Click(std::string(kPanel) + "/MergeAd");
  Click(std::string(kPanel) + "/Close");
  Open();
  Choose("A");
  Choose("B");
  EXPECT_EQ(Buttons(), "");  // still waiting for the answer
  std::vector<std::string> logged;
  engine::LogSink previous = engine::Log::SetSink(
      [&](engine::LogLevel, std::string_view message) { logged.emplace_back(message); });
  ASSERT_TRUE(ads.AnswerNext(Answer::RewardedThenClosed));
  engine::Log::SetSink(std::move(previous));
  EXPECT_FALSE(screen->WaitingForAd());
  EXPECT_FALSE(screen->Merged());
  EXPECT_FALSE(PlayerProfile::UnlockedHandIds().Contains("C"));
  EXPECT_EQ(Buttons(), "MergeAd");
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_NE(logged[0].find("CraftLabUI:: "), std::string::npos) << logged[0];
}

TEST_F(CraftLabTest, ApplyPutsTheCraftedHandInBothSlotsClosesAndStartsTheLevel) {
  Own({"A", "B"});
  LevelGenerated();
  Open();
  Choose("B");
  Choose("A");
  Click(std::string(kPanel) + "/Merge");
  ASSERT_TRUE(PlayerProfile::NewHandsIds().Contains("C"));
  Click(std::string(kPanel) + "/Apply");
  EXPECT_EQ(journal, (std::vector<std::string>{"left C", "right C", "closed", "started"}));
  EXPECT_EQ(PlayerProfile::SelectedLeftHandId(), "C");
  EXPECT_EQ(PlayerProfile::SelectedRightHandId(), "C");
  EXPECT_FALSE(PlayerProfile::NewHandsIds().Contains("C"));
  EXPECT_FALSE(Shown(kPanel));
}

}  // namespace
