#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/ui/scroll_rect.h"
#include "game/core/hub/hub.h"
#include "game/progression/player_profile.h"
#include "game/ui/lab/hand_tab.h"
#include "game/ui/lab/lab_ui.h"
#include "tests/game/ui/lab/lab_fixture.h"

namespace {

using Data::Hub;
using Profile::PlayerProfile;

constexpr const char* kPanel = "Canvas/Lab/Panel";

// The test laboratory: a left and a right menu, each with the tabs "Aim" (A, B, Right, E) and
// "Tap" (C, D, Left), and a preview stand per side. The new player owns Right and Left, which
// the features manager selects.
class LabTest : public testing_support::LabFixture {
 protected:
  void Open() { Hub::ToggleLab.OnNext(true); }
  static std::string Menu(const char* side) { return std::string(kPanel) + "/" + side + "Menu"; }
  static std::string Item(const char* side, const char* tab, const char* hand) {
    return Menu(side) + "/" + tab + "/Content/" + hand;
  }
  // The look an item shows: "selected", "unlocked" or "locked"; "mixed" when not exactly one,
  // or when its button is clickable in any state but unlocked.
  std::string Look(const char* side, const char* tab, const char* hand) {
    const std::string item = Item(side, tab, hand);
    std::vector<std::string> shown;
    for (const char* look : {"Selected", "Unlocked", "Locked"}) {
      if (Find(item + "/" + look).ActiveSelf()) shown.emplace_back(look);
    }
    const bool clickable = Find(item).GetComponent<engine::ui::Button>()->Interactable();
    if (shown.size() != 1 || clickable != (shown[0] == "Unlocked")) return "mixed";
    std::string look = shown[0];
    look[0] = static_cast<char>(look[0] - 'A' + 'a');
    return look;
  }
  bool Marked(const std::string& path) { return Find(path + "/New").ActiveSelf(); }
  UI::HandTab& Tab(const char* side, const char* tab) {
    return *Find(Menu(side) + "/" + tab).GetComponent<UI::HandTab>();
  }
};

TEST_F(LabTest, ItemsShowTheirSidesSelectionAndOwnership) {
  Own({"A", "B", "C"});
  PlayerProfile::SetSelectedLeftHandId("A");
  PlayerProfile::SetSelectedRightHandId("B");
  Spawn("templates/lab/lab.json");
  Open();
  Tap(std::string(kPanel) + "/LeftBtn");
  struct Case {
    const char* side;
    const char* tab;
    const char* hand;
    const char* look;
  };
  const Case shownFirst[] = {
      {"Left", "Aim", "A", "selected"},
      {"Left", "Aim", "B", "unlocked"},
      {"Left", "Aim", "Right", "unlocked"},
      {"Left", "Aim", "E", "locked"},
  };
  for (const Case& c : shownFirst)
    EXPECT_EQ(Look(c.side, c.tab, c.hand), c.look) << c.side << " " << c.hand;
  Tap(std::string(kPanel) + "/RightBtn");
  // The right side shows its own selection, though A is selected on the left.
  const Case right[] = {
      {"Right", "Aim", "A", "unlocked"},
      {"Right", "Aim", "B", "selected"},
      {"Right", "Aim", "E", "locked"},
  };
  for (const Case& c : right)
    EXPECT_EQ(Look(c.side, c.tab, c.hand), c.look) << c.side << " " << c.hand;
  ASSERT_TRUE(Tap(Menu("Right") + "/Header tap"));
  const Case tap[] = {
      {"Right", "Tap", "C", "unlocked"},
      {"Right", "Tap", "D", "locked"},
      {"Right", "Tap", "Left", "unlocked"},
  };
  for (const Case& c : tap)
    EXPECT_EQ(Look(c.side, c.tab, c.hand), c.look) << c.side << " " << c.hand;
  EXPECT_FALSE(Shown(Menu("Right") + "/Aim"));
  EXPECT_FALSE(Shown(Menu("Left")));
}

TEST_F(LabTest, ClickingAnUnlockedItemSelectsItAndSelectedOrLockedItemsDoNothing) {
  Own({"A"});
  Spawn("templates/lab/lab.json");
  Open();
  Tap(std::string(kPanel) + "/RightBtn");
  std::vector<std::string> announced;
  engine::Subscription announcing =
      Hub::RightHandChanged.Subscribe([&](const std::string& id) { announced.push_back(id); });

  EXPECT_TRUE(Tap(Item("Right", "Aim", "Right")));  // already selected
  EXPECT_TRUE(Tap(Item("Right", "Aim", "E")));      // locked
  EXPECT_TRUE(announced.empty());
  EXPECT_EQ(PlayerProfile::SelectedRightHandId(), "Right");

  EXPECT_TRUE(Tap(Item("Right", "Aim", "A")));
  EXPECT_EQ(announced, std::vector<std::string>{"A"});
  EXPECT_EQ(PlayerProfile::SelectedRightHandId(), "A");
  EXPECT_EQ(PlayerProfile::SelectedLeftHandId(), "Left");
  EXPECT_EQ(Look("Right", "Aim", "A"), "selected");
  EXPECT_EQ(Look("Right", "Aim", "Right"), "unlocked");
  EXPECT_EQ(StandShows("Canvas/RightStand"), "A");
  EXPECT_EQ(StandShows("Canvas/LeftStand"), "Left");
}

TEST_F(LabTest, SelectingNewHandsClearsTheirMarkersThenTheHeadersThenTheLobbyButtons) {
  Spawn("templates/lab/lab_button.json");
  Spawn("templates/lab/lab.json");
  for (const char* id : {"A", "B", "C"}) {
    Own({id});
    PlayerProfile::NewHandsIds().Add(id);
    Hub::HandUnlocked.OnNext(id);
  }
  Frames(1);
  const std::string lobbyMark = "LabBtn/Mark/Dot";
  EXPECT_TRUE(Find(lobbyMark).ActiveSelf());
  Open();
  EXPECT_TRUE(Marked(Item("Left", "Aim", "A")));
  EXPECT_TRUE(Marked(Menu("Left") + "/Header aim"));
  EXPECT_TRUE(Marked(Menu("Left") + "/Header tap"));

  Tap(Item("Left", "Aim", "A"));
  EXPECT_FALSE(Marked(Item("Left", "Aim", "A")));
  EXPECT_TRUE(Marked(Menu("Left") + "/Header aim"));  // B is still new
  Tap(Item("Left", "Aim", "B"));
  EXPECT_FALSE(Marked(Menu("Left") + "/Header aim"));
  EXPECT_TRUE(Marked(Menu("Left") + "/Header tap"));
  EXPECT_TRUE(Find(lobbyMark).ActiveSelf());
  // The other side's menu follows the same record.
  Tap(std::string(kPanel) + "/RightBtn");
  EXPECT_FALSE(Marked(Menu("Right") + "/Header aim"));
  EXPECT_TRUE(Marked(Menu("Right") + "/Header tap"));

  Tap(std::string(kPanel) + "/LeftBtn");
  Tap(Menu("Left") + "/Header tap");
  Tap(Item("Left", "Tap", "C"));
  EXPECT_FALSE(Marked(Menu("Left") + "/Header tap"));
  EXPECT_FALSE(Find(lobbyMark).ActiveSelf());
}

TEST_F(LabTest, EveryOpeningShowsTheLeftMenuOnItsFirstTabAtTheTop) {
  Spawn("templates/lab/lab.json");
  auto* content = Find(Menu("Left") + "/Tap/Content").GetComponent<engine::ui::RectTransform>();
  auto* first = Find(Menu("Left") + "/Aim/Content").GetComponent<engine::ui::RectTransform>();
  for (int opening = 0; opening < 2; ++opening) {
    SCOPED_TRACE(opening);
    Open();
    EXPECT_TRUE(Shown(Menu("Left") + "/Aim"));
    EXPECT_EQ(first->AnchoredPosition(), engine::Vector2(0.0f));
    EXPECT_FALSE(Shown(Menu("Left") + "/Tap"));
    EXPECT_FALSE(Shown(Menu("Right")));
    EXPECT_EQ(Find("Canvas/Lab").GetComponent<UI::LabUI>()->EditedSide(), UI::HandType::Left);
    // The header of the shown tab cannot be pressed again; the other one can.
    EXPECT_FALSE(
        Find(Menu("Left") + "/Header aim").GetComponent<engine::ui::Button>()->Interactable());
    ASSERT_TRUE(Tap(Menu("Left") + "/Header tap"));
    EXPECT_FALSE(Shown(Menu("Left") + "/Aim"));
    EXPECT_EQ(content->AnchoredPosition(), engine::Vector2(0.0f));
    content->SetAnchoredPosition({0.0f, 150.0f});
    first->SetAnchoredPosition({0.0f, 150.0f});
    Tap(std::string(kPanel) + "/RightBtn");
    EXPECT_TRUE(Shown(Menu("Right") + "/Aim"));
    ASSERT_TRUE(Tap(std::string(kPanel) + "/Close"));
    EXPECT_FALSE(Shown(kPanel));
  }
}

TEST_F(LabTest, ScrollToItemCentresTheItemThenRunsItsCallbackOnceAndAllowsDraggingAgain) {
  Spawn("templates/lab/lab.json");
  Open();
  UI::HandTab& tab = Tab("Left", "Aim");
  auto* scroll = Find(Menu("Left") + "/Aim").GetComponent<engine::ui::ScrollRect>();
  std::vector<std::string> logged;
  engine::LogSink previous = engine::Log::SetSink(
      [&](engine::LogLevel, std::string_view message) { logged.emplace_back(message); });

  int calls = 0;
  tab.ScrollToItem("E", 0.2f, [&] { ++calls; });
  EXPECT_FALSE(scroll->Enabled());
  Frames(4);
  EXPECT_EQ(calls, 0);
  Frames(20);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(scroll->Enabled());
  const auto* item = Find(Item("Left", "Aim", "E")).GetComponent<engine::ui::RectTransform>();
  const auto* center = Find(Menu("Left") + "/Aim/Center").GetComponent<engine::ui::RectTransform>();
  EXPECT_NEAR(item->Position().y, center->Position().y, 0.01f);

  // A hand no item shows: a warning naming the tab and the id, and the scroll ends at once.
  tab.ScrollToItem("F", 0.2f, [&] { ++calls; });
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(scroll->Enabled());
  Frames(20);
  EXPECT_EQ(calls, 2);
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_NE(logged[0].find("HandTab:: \"Canvas/Lab/Panel/LeftMenu/Aim\""), std::string::npos)
      << logged[0];
  EXPECT_NE(logged[0].find("\"F\""), std::string::npos) << logged[0];

  // A scroll cut short by the tab's reset still ends.
  tab.ScrollToItem("E", 0.2f, [&] { ++calls; });
  tab.ResetScrollContentPos();
  EXPECT_EQ(calls, 3);
  EXPECT_TRUE(scroll->Enabled());
  engine::Log::SetSink(std::move(previous));
}

TEST_F(LabTest, StandsShowTheSelectedHandsAndTheEditedSideIsSlidForward) {
  PlayerProfile::UnlockedHandIds().Add("C");
  Spawn("templates/lab/lab.json");
  EXPECT_EQ(StandShows("Canvas/LeftStand"), "Left");
  EXPECT_EQ(StandShows("Canvas/RightStand"), "Right");
  PlayerProfile::SetSelectedLeftHandId("C");
  EXPECT_EQ(StandShows("Canvas/LeftStand"), "C");
  Open();
  Tap(std::string(kPanel) + "/RightBtn");
  Frames(30);
  auto position = [&](const char* stand) { return Find(stand).GetTransform().LocalPosition(); };
  const auto* right = Find("Canvas/RightStand").GetComponent<Hands::Preview::PreviewHandChooser>();
  const auto* left = Find("Canvas/LeftStand").GetComponent<Hands::Preview::PreviewHandChooser>();
  EXPECT_EQ(position("Canvas/RightStand"), right->SelectedLocalPos());
  EXPECT_EQ(position("Canvas/LeftStand"), left->NormalLocalPos());
  Tap(std::string(kPanel) + "/Close");
  Open();
  Frames(30);
  EXPECT_EQ(position("Canvas/LeftStand"), left->SelectedLocalPos());
  EXPECT_EQ(position("Canvas/RightStand"), right->NormalLocalPos());
}

}  // namespace
