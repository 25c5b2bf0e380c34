#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/ui/screens/lobby_screen.h"
#include "tests/game/ui/screens/screens_fixture.h"

namespace {

using Data::Hub;
using engine::Vector2;

// The lobby over a full-screen drag area and a hand-switch corner (the lower-left quarter of the
// width and fifth of the height of the 1080 x 1920 screen).
class LobbyTest : public testing_support::ScreensFixture {
 protected:
  LobbyTest() {
    SpawnScreen("templates/lobby.json");
    lobby = Find("Canvas/Lobby").GetComponent<UI::LobbyScreen>();
    drag = Find("Canvas/Drag").GetComponent<UI::Control::HandInput>();
    handSwitch = Find("Canvas/Switch").GetComponent<UI::Control::HandInput>();
    subscriptions.Add(Hub::LevelStarted.Subscribe([this] { ++started; }));
    subscriptions.Add(drag->PointerUp.Subscribe([this](const Vector2&) { reached += "drag"; }));
    subscriptions.Add(
        handSwitch->PointerUp.Subscribe([this](const Vector2&) { reached += "switch"; }));
  }

  // A press and release on the lobby's surface; whichever input took the press reports its
  // release.
  void Press(Vector2 at) {
    engine::ui::PointerEventData data;
    data.position = at;
    data.pressPosition = at;
    lobby->OnPointerDown(data);
    lobby->OnPointerUp(data);
  }

  UI::LobbyScreen* lobby = nullptr;
  UI::Control::HandInput* drag = nullptr;
  UI::Control::HandInput* handSwitch = nullptr;
  engine::CompositeDisposable subscriptions;
  int started = 0;
  std::string reached;
};

void Generated() {
  Hub::LevelGenerationCompleted.OnNext({0, "Location_1", 0, 0, "Level_1", 70});
}

TEST_F(LobbyTest, ATapStartsAReadyLevelAndGoesOnToTheInputUnderIt) {
  const Vector2 inCorner{100, 100};
  const Vector2 outside{540, 1200};
  const Vector2 aboveCorner{100, 500};
  struct Case {
    const char* what;
    std::function<void()> before;
    Vector2 at;
    bool shownBefore;
    bool starts;
    const char* reaches;
  };
  const Case cases[] = {
      {"before a level is ready", [] {}, outside, true, false, "drag"},
      {"a ready level, outside the corner", Generated, outside, true, true, "drag"},
      {"a ready level, in the corner", Generated, inCorner, true, true, "switch"},
      {"a ready level, just above the corner", Generated, aboveCorner, true, true, "drag"},
      {"while a laboratory is open",
       [] {
         Generated();
         Hub::ToggleLab.OnNext(true);
       },
       outside, false, false, "drag"},
      {"a laboratory opened and closed",
       [] {
         Generated();
         Hub::ToggleCraftLab.OnNext(true);
         Hub::ToggleCraftLab.OnNext(false);
       },
       outside, true, true, "drag"},
      {"after the level was completed",
       [] {
         Generated();
         Hub::LevelStarted.OnNext({});
         Hub::LevelComplete.OnNext({});
       },
       outside, false, false, ""},
      {"after the level failed",
       [] {
         Generated();
         Hub::LevelStarted.OnNext({});
         Hub::LevelFailed.OnNext({});
       },
       outside, false, false, ""},
      {"back in the lobby, the next level not ready yet",
       [] {
         Generated();
         Hub::LevelStarted.OnNext({});
         Hub::LevelFailed.OnNext({});
         Hub::RequestLobbyTransition.OnNext({});
       },
       outside, true, false, "drag"},
      {"back in the lobby with the next level ready",
       [] {
         Generated();
         Hub::LevelStarted.OnNext({});
         Hub::LevelComplete.OnNext({});
         Hub::RequestLobbyTransition.OnNext({});
         Generated();
       },
       inCorner, true, true, "switch"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case from a fresh lobby, as the game starts.
    Hub::RequestLobbyTransition.OnNext({});
    Hub::LevelFailed.OnNext({});
    c.before();
    const int startedBefore = started;
    reached.clear();
    EXPECT_EQ(lobby->IsActive(), c.shownBefore);
    EXPECT_EQ(Shown("Canvas/Lobby/Panel"), c.shownBefore);
    Press(c.at);
    EXPECT_EQ(started - startedBefore, c.starts ? 1 : 0);
    EXPECT_EQ(reached, c.reaches);
    if (c.starts) {
      EXPECT_FALSE(lobby->IsActive());
      EXPECT_TRUE(Shown("Canvas/Lobby/Blocker"));
      EXPECT_FALSE(Find("Canvas/Lobby").GetComponent<engine::ui::Image>()->Enabled())
          << "the surface lets the level's touches through";
    }
  }
}

TEST_F(LobbyTest, ShowsTheLevelToPlayAndRestoresItsSurfaceWhenBack) {
  Profile::PlayerProfile::SetVisualLevelIndex(4);
  Hub::ToggleLab.OnNext(true);
  Hub::ToggleLab.OnNext(false);
  EXPECT_EQ(TextOf("Canvas/Lobby/Panel/Level"), "LEVEL 5");
  Generated();
  Press({540, 1200});
  Hub::LevelComplete.OnNext({});
  Profile::PlayerProfile::SetVisualLevelIndex(5);
  Hub::RequestLobbyTransition.OnNext({});
  EXPECT_EQ(TextOf("Canvas/Lobby/Panel/Level"), "LEVEL 6");
  EXPECT_TRUE(Find("Canvas/Lobby").GetComponent<engine::ui::Image>()->Enabled());
  EXPECT_FALSE(Shown("Canvas/Lobby/Blocker"));
}

}  // namespace
