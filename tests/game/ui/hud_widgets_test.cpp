#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/services/haptics.h"
#include "engine/ui/button.h"
#include "game/core/hub/hub.h"
#include "game/core/tweening/progress_bar_ui.h"
#include "game/core/tweening/scale_animation.h"
#include "game/progression/player_profile.h"
#include "game/ui/widgets/disabled_state_btn.h"
#include "game/ui/widgets/indication.h"
#include "game/ui/widgets/level_progress_bar_single.h"
#include "game/ui/widgets/resizable_text.h"
#include "game/ui/widgets/soft_currency_panel.h"
#include "game/ui/widgets/track_target_ui.h"
#include "game/ui/widgets/vibro_response_btn.h"
#include "tests/game/ui/widgets_fixture.h"

namespace {

using Data::Hub;
using Profile::PlayerProfile;

class HudWidgetsTest : public testing_support::WidgetsFixture {
 protected:
  UI::SoftCurrencyPanel& Panel(bool updateByDefault = true) {
    engine::GameObject& object = Object("Coins", nullptr, false);
    coins = &Label("Value", &object);
    auto& panel = object.AddComponent<UI::SoftCurrencyPanel>();
    panel._valueText = coins;
    panel._updateByDefault = updateByDefault;
    object.SetActive(true);
    return panel;
  }

  engine::ui::Text* coins = nullptr;
};

TEST_F(HudWidgetsTest, TheCoinCounterShowsTheBalanceAtOnceOnEveryChangeAndRefresh) {
  PlayerProfile::SetSoftCurrency(40);
  UI::SoftCurrencyPanel& panel = Panel();
  EXPECT_EQ(coins->GetText(), "40") << "shown when enabled";
  Hub::SoftCurrencyChanged.OnNext(1234567);
  EXPECT_EQ(coins->GetText(), "1234567");
  PlayerProfile::SetSoftCurrency(75);
  Hub::ForceRefreshSoftCurrency.OnNext();
  EXPECT_EQ(coins->GetText(), "75");
  panel.GetGameObject().SetActive(false);
  PlayerProfile::SetSoftCurrency(90);
  panel.GetGameObject().SetActive(true);
  EXPECT_EQ(coins->GetText(), "90");
}

TEST_F(HudWidgetsTest, ACounterThatDoesNotFollowChangesStillRefreshesWhenForced) {
  PlayerProfile::SetSoftCurrency(5);
  Panel(false);
  EXPECT_EQ(coins->GetText(), "");
  Hub::SoftCurrencyChanged.OnNext(50);
  EXPECT_EQ(coins->GetText(), "");
  Hub::ForceRefreshSoftCurrency.OnNext();
  EXPECT_EQ(coins->GetText(), "5");
}

TEST_F(HudWidgetsTest, CountingWaitsItsDelayThenRunsUpToTheBalanceAndCompletesOnce) {
  UI::SoftCurrencyPanel& panel = Panel();
  panel._delayBeforeAnim = 0.5f;
  panel._allocateDuration = 1.0f;
  PlayerProfile::SetSoftCurrency(160);
  int completed = 0;
  const auto listening = panel.AnimationComplete.Subscribe([&] { ++completed; });
  panel.AnimateValuesToProfile(60);
  EXPECT_EQ(coins->GetText(), "100");
  Frames(30);  // the delay
  EXPECT_EQ(coins->GetText(), "100");
  Frames(30);  // half the count
  const int halfway = std::stoi(coins->GetText());
  EXPECT_GE(halfway, 128);
  EXPECT_LE(halfway, 132);
  EXPECT_EQ(completed, 0);
  Frames(32);
  EXPECT_EQ(coins->GetText(), "160");
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(panel.IsAnimating());
  Frames(10);
  EXPECT_EQ(completed, 1);
}

TEST_F(HudWidgetsTest, ACountOfNoDurationJumpsToTheEndAndIsReportedOnce) {
  UI::SoftCurrencyPanel& panel = Panel();
  panel._delayBeforeAnim = 0.0f;
  panel._allocateDuration = 0.0f;
  PlayerProfile::SetSoftCurrency(30);
  int completed = 0;
  const auto listening = panel.AnimationComplete.Subscribe([&] { ++completed; });
  engine::ScopedLogCapture log;
  for (int i = 0; i < 2; ++i) {
    panel.AnimateValuesToProfile(10);
    Frames(2);
  }
  EXPECT_EQ(coins->GetText(), "30");
  EXPECT_EQ(completed, 2);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "SoftCurrencyPanel::"), 1);
}

TEST_F(HudWidgetsTest, TheLevelBarNumbersTheLevelsFillsAndHidesOffTheLevel) {
  engine::GameObject& object = Object("Progress", nullptr, false);
  auto& fill = Object("Fill", &object).AddComponent<engine::ui::Image>();
  auto& bar = object.AddComponent<Tweening::ProgressBarUI>();
  bar._progressBar = &fill;
  bar._fillSpeed = 10.0f;
  auto& widget = object.AddComponent<UI::LevelProgressBarSingle>();
  widget._progressBar = &bar;
  widget._currentLevelText = &Label("Current", &object);
  widget._nextLevelText = &Label("Next", &object);
  object.SetActive(true);

  Hub::LevelGenerationCompleted.OnNext({0, "Location_1", 2, 6, "Level_3", 70});
  EXPECT_EQ(widget._currentLevelText->GetText(), "7");
  EXPECT_EQ(widget._nextLevelText->GetText(), "8");
  EXPECT_EQ(fill.FillAmount(), 0.0f);
  Hub::LevelProgressChanged.OnNext(0.5f);
  Frames(10);
  EXPECT_FLOAT_EQ(fill.FillAmount(), 0.5f);

  const struct {
    const char* event;
    void (*fire)();
    bool shown;
  } cases[] = {
      {"lab opens", [] { Hub::ToggleLab.OnNext(true); }, false},
      {"lab closes", [] { Hub::ToggleLab.OnNext(false); }, true},
      {"win screen", [] { Hub::WinSceenShown.OnNext(); }, false},
      {"next level loads", [] { Hub::LevelGenerationStarted.OnNext(nullptr); }, true},
      {"failed", [] { Hub::LevelFailed.OnNext(); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.event);
    c.fire();
    EXPECT_EQ(object.ActiveSelf(), c.shown);
  }
  EXPECT_EQ(fill.FillAmount(), 0.0f) << "a new level starts empty";
}

TEST_F(HudWidgetsTest, SwitchesShowTheirOffLookAndVibrateOnClick) {
  engine::GameObject& object = Object("Sound");
  auto& button = object.AddComponent<engine::ui::Button>();
  object.AddComponent<UI::VibroResponseBtn>();
  auto& toggle = object.AddComponent<UI::DisabledStateBtn>();
  engine::GameObject& off = Object("Off", &object);
  toggle._offState = &off;
  toggle._button = &button;
  toggle.SetState(false);
  EXPECT_TRUE(off.ActiveSelf());
  toggle.SetState(true);
  EXPECT_FALSE(off.ActiveSelf());
  EXPECT_EQ(toggle.OnClick(), &button.OnClick());

  engine::services::Haptics::SetDisabled(false);
  engine::services::Haptics::ResetPulseCount();
  button.OnPointerClick({});
  EXPECT_EQ(engine::services::Haptics::PulseCount(), 1);
}

TEST_F(HudWidgetsTest, AResizableTextWidensByLettersAndKeepsItsHeight) {
  engine::GameObject& object = Object("Name", nullptr, true, {0, 0}, {10, 48});
  auto& resizable = object.AddComponent<UI::ResizableText>();
  resizable._text = &object.AddComponent<engine::ui::Text>();
  resizable._rectTransform = object.GetComponent<engine::ui::RectTransform>();
  resizable._symbolLength = 30.0f;
  resizable.SetText("Zoë 7");
  EXPECT_EQ(resizable._text->GetText(), "Zoë 7");
  EXPECT_EQ(resizable._rectTransform->SizeDelta(), engine::Vector2(150, 48));
}

TEST_F(HudWidgetsTest, AHiddenMarkerHoldsItsAnimationAndShowsAgainWhereItWas) {
  engine::GameObject& object = Object("Marker", nullptr, false);
  auto& animation = object.AddComponent<Tweening::ScaleAnimation>();
  object.AddComponent<UI::PauseTweenersOnState>()._animation = &animation;
  auto& indication = object.AddComponent<UI::Indication>();
  indication._animation = &animation;
  indication._indicator = &Object("Arrow", &object);
  auto scale = [&] { return object.GetTransform().LocalScale().x; };

  object.SetActive(true);  // plays while enabled
  Frames(6);
  const float midway = scale();
  EXPECT_GT(midway, 1.0f);
  object.SetActive(false);
  Frames(30);
  EXPECT_EQ(scale(), midway) << "paused while hidden";
  object.SetActive(true);
  Frames(30);
  EXPECT_FLOAT_EQ(scale(), 1.2f) << "went on to its end";

  indication.ToggleIndication(false);
  EXPECT_FALSE(indication._indicator->ActiveSelf());
  EXPECT_EQ(scale(), 1.0f);
  indication.ToggleIndication(true);
  EXPECT_TRUE(indication._indicator->ActiveSelf());
  Frames(6);
  EXPECT_GT(scale(), 1.0f) << "plays again";
}

TEST_F(HudWidgetsTest, ATrackingMarkerStandsWhereTheCameraSeesItsPoint) {
  auto& camera = world.MainScene().CreateObject("Camera").AddComponent<engine::render::Camera>();
  engine::GameObject& object = Object("Tracker");
  auto& tracker = object.AddComponent<UI::TrackTargetUI>();
  tracker._markerParent = object.GetComponent<engine::ui::RectTransform>();
  tracker._targetMarker =
      Object("Marker", &object, true, {0, 0}, {20, 20}).GetComponent<engine::ui::RectTransform>();
  tracker._camera = &camera;
  const engine::Vector3 ahead = camera.WorldToScreenPoint({0, 0, 10});
  tracker.TrackPosition({0, 0, 10});
  EXPECT_NEAR(tracker._targetMarker->Position().x, ahead.x, 1e-3f);
  EXPECT_NEAR(tracker._targetMarker->Position().y, ahead.y, 1e-3f);
  const engine::Vector3 aside = camera.WorldToScreenPoint({2, 1, 10});
  tracker.TrackPosition({2, 1, 10});
  EXPECT_NEAR(tracker._targetMarker->Position().x, aside.x, 1e-3f);
  EXPECT_GT(aside.x, ahead.x);
  tracker.Toggle(false);
  EXPECT_FALSE(object.ActiveSelf());
}

}  // namespace
