/*
 * Checks the player's ride along a spline and the handling of its hands. For the ride, the body
 * follows the path, halts at control points that carry a stop, and reports a stop after it has
 * turned to face along the path; ContinueMovement sends it on. For the hands, the profile's
 * selected id decides which right hand is active, and hub signals switch hands, change skins,
 * slide the hands away and put them back. Most hand checks follow their signal directly, without a
 * frame between, because the reaction is immediate.
 */
#include "game/level/player/player_controller.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/core/hub/hub.h"
#include "game/progression/skins/skins_manager.h"
#include "tests/game/level/player/player_fixture.h"

namespace {

using engine::Vector3;
using Profile::PlayerProfile;

class PlayerControllerTest : public testing_support::PlayerFixture {
 protected:
  struct Report {
    Levels::ControlPoint* stop;
    std::int64_t frame;
    float angle;  // between the body and the path at the stop
  };

  // Notes each report, with the body's angle to the path at the reported point.
  void Listen(engine::spline::Spline& spline) {
    // Bound to the player's lifetime, so the subscription ends with it. The spline is captured by
    // reference and has to live as long as reports can come.
    player->BindToLifetime(
        player->ControlPointReached.Subscribe([this, &spline](Levels::ControlPoint* stop) {
          // Dereferenced without a check, so the reported stop must lie on the spline given to
          // Listen.
          const float t = *spline.ParameterOf(stop->GetGameObject());
          reports.push_back({stop, engine::Time::FrameCount(),
                             engine::Angle(Follower().Rotation(), spline.OrientationAt(t))});
        }));
  }
  // Frames until there are `count` reports, at most `limit`.
  void FramesUntilReports(std::size_t count, int limit = 500) {
    // Steps one frame at a time to return right after the wanted report. It can also run out of
    // frames, so callers check the number of reports themselves.
    for (int i = 0; i < limit && reports.size() < count; ++i)
      Frames(1);
  }
  static float Distance(const Vector3& a, const Vector3& b) { return glm::length(a - b); }

  std::vector<Report> reports;
};

TEST_F(PlayerControllerTest, ItStopsAtAStopAndReportsItOnlyOnceItFacesAlongThePath) {
  Spawn(4, "Hand0", 0.5f);  // slow turning: it comes into the bend well off the path's heading
  engine::spline::Spline& path = Path({{0, 0, 0}, {0, 0, 10}, {0, 0, 20}, {20, 0, 20}}, {0, 2, 3});
  player->SetSpline(path);
  Listen(path);
  struct Passing {
    std::string name;
    std::int64_t frame;
    float angle;
    bool moving;
  };
  std::vector<Passing> passings;
  // Records the state at the moment of passing. IsMoving is read inside the callback, which shows
  // whether the player had already halted when the point was passed.
  Follower().BindToLifetime(Follower().ControlPointPassed.Subscribe([&](engine::GameObject* p) {
    const float t = *path.ParameterOf(*p);
    passings.push_back({p->Name(), engine::Time::FrameCount(),
                        engine::Angle(Follower().Rotation(), path.OrientationAt(t)),
                        player->IsMoving()});
  }));

  player->ContinueMovement();
  EXPECT_TRUE(player->IsMoving());
  FramesUntilReports(1);
  // P1 and P2; the start of the path is neither passed nor reported, although it carries a stop.
  ASSERT_EQ(passings.size(), 2u);
  EXPECT_EQ(passings[0].name, "P1");
  EXPECT_TRUE(passings[0].moving) << "a control point without a stop is passed through";
  EXPECT_EQ(passings[1].name, "P2");
  EXPECT_FALSE(passings[1].moving);
  // The halt and the report are separate steps: at the halt the body is still more than 5 degrees
  // off, and the report waits until it is within 5.
  EXPECT_GT(passings[1].angle, 5.0f);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].stop, path.ControlPointAt(2)->GetComponent<Levels::ControlPoint>());
  EXPECT_GT(reports[0].frame, passings[1].frame);
  EXPECT_LE(reports[0].angle, 5.0f);
  EXPECT_LT(Distance(player->Position(), {0, 0, 20}), 1e-3f) << "it stands on the stop";
  // Standing on the stop must not repeat the report; the next one needs ContinueMovement.
  Frames(20);
  EXPECT_EQ(reports.size(), 1u);
  EXPECT_FALSE(player->IsMoving());

  player->ContinueMovement();
  FramesUntilReports(2);
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(passings.back().name, "P3");
  EXPECT_EQ(reports[1].frame, passings.back().frame) << "the end of the path reports at once";
  EXPECT_LT(Distance(player->Position(), {20, 0, 20}), 1e-3f);
}

TEST_F(PlayerControllerTest, SettingASplinePutsTheBodyAtItsStartAndForgetsAStopStillTurning) {
  Spawn(4, "Hand0", 0.5f);
  engine::spline::Spline& first = Path({{0, 0, 0}, {0, 0, 2}, {10, 0, 2}}, {1});
  player->SetSpline(first);
  Listen(first);
  player->ContinueMovement();
  // Runs to the moment between halt and report, which the slow turning of 0.5 makes long enough to
  // catch.
  for (int i = 0; i < 100 && player->IsMoving(); ++i)
    Frames(1);
  ASSERT_FALSE(player->IsMoving());
  ASSERT_TRUE(reports.empty()) << "still turning";

  engine::spline::Spline& second = Path({{5, 0, 5}, {15, 0, 5}}, {0, 1});
  second.GetGameObject().SetName("Second");
  player->SetSpline(second);
  EXPECT_FALSE(player->IsMoving());
  EXPECT_EQ(player->Position(), Vector3(5, 0, 5));
  // The body faces along the new path at once, without turning there step by step.
  EXPECT_LT(Distance(Follower().Forward(), {1, 0, 0}), 1e-4f);
  EXPECT_LT(Distance(Eyes().Position(), {5, 0, 5}), 1e-4f);
  // Long enough for the abandoned turn to have ended. Neither the old stop nor the one at the
  // start of the new path may report.
  Frames(100);
  EXPECT_TRUE(reports.empty());
}

TEST_F(PlayerControllerTest, TheEyesTakeTheBodysPositionAndItsLevelledHeading) {
  Spawn();
  engine::spline::Spline& hill = Path({{0, 0, 0}, {0, 6, 10}, {0, 6, 20}}, {});
  player->SetSpline(hill);
  // A straight climb of 6 over 10 would give about 0.51 here, so 0.2 leaves room for the curve.
  EXPECT_GT(Follower().Forward().y, 0.2f) << "the body looks up the hill";
  player->ContinueMovement();
  Frames(30);
  EXPECT_LT(Distance(Eyes().Position(), Follower().GetTransform().Position()), 1e-4f);
  // Level and upright although the body is pitched: the eyes take the position and the heading,
  // not the slope.
  EXPECT_LT(Distance(Eyes().Forward(), {0, 0, 1}), 1e-4f);
  EXPECT_LT(Distance(Eyes().Up(), {0, 1, 0}), 1e-4f);
}

TEST_F(PlayerControllerTest, TheSelectedRightHandIsTheOnlyOneActiveAndEveryLeftHandIsControlled) {
  Spawn(4, "Hand1");
  EXPECT_EQ(ActiveRightHands(), (std::vector<std::string>{"Hand1"}));
  EXPECT_FALSE(world.MainScene().Find("Player/Hands/Hand0")->ActiveSelf());
  EXPECT_TRUE(Hand("Left").control);
  PlayerProfile::SetSelectedRightHandId("Hand3");
  EXPECT_EQ(ActiveRightHands(), (std::vector<std::string>{"Hand3"}));
  // An id that matches no right hand leaves them all inactive; there is no fallback to another
  // hand. The left hand does not depend on the id.
  PlayerProfile::SetSelectedRightHandId("NoSuchHand");
  EXPECT_TRUE(ActiveRightHands().empty());
  EXPECT_TRUE(Hand("Left").control);
}

TEST_F(PlayerControllerTest, ARandomlyPickedHandSitsOutTheNextThreeRandomSwitches) {
  for (int hands : {4, 6}) {
    SCOPED_TRACE(std::to_string(hands) + " right hands");
    Spawn(hands);
    // Starts far in the past, so that the first pick of each hand passes the distance check below.
    std::vector<int> lastPicked(static_cast<std::size_t>(hands), -100);
    std::vector<int> timesSelected(static_cast<std::size_t>(hands), 0);
    for (int s = 0; s < 80; ++s) {
      const std::string before = *PlayerProfile::SelectedRightHandId();
      Data::Hub::SwitchHand.OnNext();
      const std::string after = *PlayerProfile::SelectedRightHandId();
      EXPECT_NE(after, before) << "switch " << s;
      EXPECT_EQ(ActiveRightHands(), (std::vector<std::string>{after}));
      // Hand names end in their index, so the last character gives the slot; this works for up to
      // ten hands.
      ++timesSelected[static_cast<std::size_t>(after.back() - '0')];
      // The picked hand is the one whose cool-down has just begun.
      const auto& counters = player->RandomHandCounters();
      // The counter of the hand just picked stands at 2, and no other may, which is how the test
      // recognises the pick.
      ASSERT_EQ(std::count(counters.begin(), counters.end(), 2), 1) << "switch " << s;
      const auto picked = static_cast<std::size_t>(std::find(counters.begin(), counters.end(), 2) -
                                                   counters.begin());
      // A hand picked at switch 10 sits out 11, 12 and 13 and may come back at 14, a distance of
      // 4. With four hands this leaves one candidate each time, so the picks go round in a fixed
      // order.
      EXPECT_GE(s - lastPicked[picked], 4) << "hand " << picked << " at switch " << s;
      lastPicked[picked] = s;
    }
    for (int count : timesSelected)
      EXPECT_GT(count, 0);
    // Removed before the next round, since a second player would answer SwitchHand too and change
    // the same profile.
    engine::Destroy(player->GetGameObject());
    Frames(1);
  }
}

TEST_F(PlayerControllerTest, WithFewerThanFourHandsARandomSwitchStillTakesAnotherHand) {
  for (int hands : {1, 2, 3}) {
    SCOPED_TRACE(std::to_string(hands) + " right hands");
    Spawn(hands);
    std::vector<int> timesSelected(static_cast<std::size_t>(hands), 0);
    for (int s = 0; s < 40; ++s) {
      const std::string before = *PlayerProfile::SelectedRightHandId();
      Data::Hub::SwitchHand.OnNext();
      const std::string after = *PlayerProfile::SelectedRightHandId();
      // A single hand has no other to change to and stays selected.
      if (hands > 1) {
        EXPECT_NE(after, before) << "switch " << s;
      }
      EXPECT_EQ(ActiveRightHands(), (std::vector<std::string>{after}));
      ++timesSelected[static_cast<std::size_t>(after.back() - '0')];
    }
    for (int count : timesSelected)
      EXPECT_GT(count, 0);
    engine::Destroy(player->GetGameObject());
    Frames(1);
  }
}

TEST_F(PlayerControllerTest, SwitchingInTurnStartsAtTheFirstHandAndGoesRound) {
  Spawn(3, "Hand1");
  player->ToogleRandom(false);
  std::vector<std::string> selected;
  for (int s = 0; s < 4; ++s) {
    Data::Hub::SwitchHand.OnNext();
    selected.push_back(*PlayerProfile::SelectedRightHandId());
  }
  // The turn keeps its own place and ignores the selected Hand1: it begins at Hand0 and wraps
  // after Hand2.
  EXPECT_EQ(selected, (std::vector<std::string>{"Hand0", "Hand1", "Hand2", "Hand0"}));
  player->ToogleRandom(true);
  player->ToogleRandom(false);
  Data::Hub::SwitchHand.OnNext();
  // Without the restart the turn would have gone on to Hand1.
  EXPECT_EQ(*PlayerProfile::SelectedRightHandId(), "Hand0") << "turning random on starts over";
  EXPECT_EQ(ActiveRightHands(), (std::vector<std::string>{"Hand0"}));
}

TEST_F(PlayerControllerTest, HandsWearTheirSelectedSkinsAndOnlyTheirOwnSkinChanges) {
  Spawn(3);
  EXPECT_EQ(Hand("Hand0").skin, "Hand0_Plain");
  EXPECT_EQ(Hand("Hand1").skin, "Hand1_Plain");
  EXPECT_EQ(Hand("Hand2").skin, "") << "a hand without a skin list";
  Skins::SkinsManager::Instance()->SelectSkin("Hand1", "Hand1_Gold");
  EXPECT_EQ(Hand("Hand1").skin, "Hand1_Gold");
  EXPECT_EQ(Hand("Hand0").skin, "Hand0_Plain");
  engine::ScopedLogCapture log;
  // The first pair names a skin of another hand, the second an unknown hand. Both are ignored, and
  // Hand0 does not take the skin even though it is its own.
  Data::Hub::SelectedSkinChanged.OnNext({"Hand2", "Hand0_Gold"});
  Data::Hub::SelectedSkinChanged.OnNext({"NoSuchHand", "Hand0_Gold"});
  EXPECT_EQ(Hand("Hand2").skin, "");
  EXPECT_EQ(Hand("Hand0").skin, "Hand0_Plain");
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, ""), 0);
}

TEST_F(PlayerControllerTest, WithoutASkinsManagerTheHandsKeepTheirLookWithAWarning) {
  // Opened before Spawn, because the warning is logged while the player is set up.
  engine::ScopedLogCapture log;
  Spawn(2, "Hand0", 0.1f, false);
  EXPECT_EQ(Hand("Hand0").skin, "");
  // One warning for the player, not one for each of its two hands.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "PlayerController::"), 1);
}

TEST_F(PlayerControllerTest, HandsSlideAwayAtTheFinishAndComeBackWhenTheNextLevelGenerates) {
  Spawn(2);
  engine::Transform& hands = world.MainScene().Find("Player/Hands")->GetTransform();
  Data::Hub::FinishAnimationStarted.OnNext();
  EXPECT_FALSE(Hand("Hand0").control);
  EXPECT_FALSE(Hand("Left").control);
  Frames(25);
  EXPECT_GT(glm::length(hands.LocalPosition()), 0.1f);
  EXPECT_GT(Distance(hands.LocalPosition(), {0, -2, -1}), 0.1f) << "half way there";
  // Puts the hands back without a frame in between, in the middle of the slide.
  Data::Hub::LevelGenerationStarted.OnNext(nullptr);
  EXPECT_EQ(hands.LocalPosition(), Vector3(0.0f));
  EXPECT_EQ(ActiveRightHands(), (std::vector<std::string>{"Hand0"}));
  EXPECT_TRUE(Hand("Left").control);
  // With the 25 frames before, this is more than the 76 that a full slide is given below, so a
  // slide still running would have shown.
  Frames(60);
  EXPECT_EQ(hands.LocalPosition(), Vector3(0.0f)) << "the slide was called off";

  Data::Hub::FinishAnimationStarted.OnNext();
  Frames(76);
  EXPECT_LT(Distance(hands.LocalPosition(), {0, -2, -1}), 1e-4f);
}

TEST_F(PlayerControllerTest, LoadingALevelPutsEveryRightHandBackToRest) {
  Spawn(3);
  const int before = Hand("Hand2").resets;
  Data::Hub::LoadLevel.OnNext();
  // Hand2 is not the selected hand, so this shows that inactive hands are reset as well.
  EXPECT_EQ(Hand("Hand2").resets, before + 1);
  EXPECT_EQ(Hand("Hand0").resets, Hand("Hand1").resets);
}

}  // namespace
