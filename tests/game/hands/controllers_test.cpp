#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/core/hub/hub.h"
#include "game/hands/control/hand.h"
#include "game/progression/player_profile.h"
#include "tests/game/hands/rig_fixture.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using testing_support::FakeAimHand;
using testing_support::FakeAimTapHand;
using testing_support::FakeTapHand;
using testing_support::Journal;

class ControllersTest : public testing_support::RigFixture {
 protected:
  // One hand's calls, without its id, repeats of a call counted once.
  Journal Calls(const std::string& id) const {
    Journal calls;
    for (const std::string& entry : journal) {
      // The dot keeps an id from matching a longer id that begins with the same letters.
      if (!entry.starts_with(id + ".")) continue;
      std::string call = entry.substr(id.size() + 1);
      // Only neighbouring repeats are merged, so start, aim, aim, end, start becomes start, aim,
      // end, start, and a second aim still shows.
      if (calls.empty() || calls.back() != call) calls.push_back(std::move(call));
    }
    return calls;
  }
  int Count(const std::string& entry) const {
    return static_cast<int>(std::count(journal.begin(), journal.end(), entry));
  }
  engine::Transform& Object(const std::string& path) {
    // Called for its effect: the rig must be in the scene before a path under it is looked up.
    Rig();
    return world.MainScene().Find("Rig/" + path)->GetTransform();
  }
  void Tap(Vector2 at) {
    Feed("press 0 at " + std::to_string(at.x) + " " + std::to_string(at.y) + " frame 0\nrelease 0");
  }
};

TEST_F(ControllersTest, AnAimRunsWhileAFingerIsHeldAndTheWeaponReady) {
  AimRight().ToggleControl(true);
  Feed("press 0 at 540 960 frame 0\nhold 0 for 30\nrelease 0");
  Frames(10);
  EXPECT_TRUE(journal.empty()) << "not held yet";
  Frames(8);
  EXPECT_EQ(Calls("FistHand"), (Journal{"start", "aim"}));
  auto& hand = Find<FakeAimHand>("AimRight/Hand");
  // The finger is still down here. The first end comes from the weapon not being ready, and the
  // aim starts again by itself once it is, with no new press. The last end comes from the release,
  // as the 40 frames run past the 30 of the hold.
  hand.ready = false;  // a hand switch takes the weapon away
  Frames(2);
  hand.ready = true;
  Frames(20);
  EXPECT_EQ(Calls("FistHand"), (Journal{"start", "aim", "end", "start", "aim", "end"}));
  EXPECT_FALSE(AimRight().TakesAim());
}

// The cases run in order on one rig, each starting from the aim point the last one left. A drag of
// 270 of 1080 pixels is a quarter width, 0.25 * 9 = 2.25 units; a second one gives 4.5; a full
// width more would give 13.5 and stops at 5. Two widths left count as one: 5 - 9 = -4. The hand
// follows at its own scale, reaching 0.2 to the right but only 0.15 to the left.
TEST_F(ControllersTest, ADragMovesTheAimPointFromWhereItWasAtThePress) {
  AimRight().ToggleControl(true);
  engine::Transform& target = Object("AimRight/Aim/Target");
  engine::Transform& hand = Object("AimRight/Hand");
  const struct {
    const char* what;
    Vector2 drag;
    Vector2 aimPoint;
    Vector2 handAt;
  } cases[] = {
      {"a quarter width right: 9 units a width", {270, 0}, {2.25f, 0}, {0.09f, 0}},
      {"another quarter from there", {270, 0}, {4.5f, 0}, {0.18f, 0}},
      {"a width right, to the box's edge", {1080, 0}, {5, 0}, {0.2f, 0}},
      {"two widths left, which count as one", {-2160, 0}, {-4, 0}, {-0.12f, 0}},
      {"a width left, to the box's edge", {-1080, 0}, {-5, 0}, {-0.15f, 0}},
      {"a width up: 6 units a width", {0, 1080}, {-5, 5}, {-0.15f, 0.2f}},
      {"two widths down, which count as one", {0, -2160}, {-5, -1}, {-0.15f, -0.04f}},
      {"a width down, to the box's edge", {0, -1080}, {-5, -5}, {-0.15f, -0.2f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Feed("press 0 at 1000 1000 frame 0\nmove 0 to " + std::to_string(1000 + c.drag.x) + " " +
         std::to_string(1000 + c.drag.y) + " over 4\nhold 0 for 3\nrelease 0");
    // Long enough for the 4 frames of movement and the 3 of holding, so the aim point has settled
    // when it is read.
    Frames(8);
    EXPECT_NEAR(target.LocalPosition().x, c.aimPoint.x, 1e-4f);
    EXPECT_NEAR(target.LocalPosition().y, c.aimPoint.y, 1e-4f);
    EXPECT_NEAR(hand.LocalPosition().x, c.handAt.x, 1e-5f);
    EXPECT_NEAR(hand.LocalPosition().y, c.handAt.y, 1e-5f);
    const Vector3 toTarget = glm::normalize(target.Position() - hand.Position());
    // A dot product above 0.9999 allows less than one degree between the two directions.
    EXPECT_GT(glm::dot(hand.Forward(), toTarget), 0.9999f) << "the hand points at the aim";
    // Lets the release pass before the next case presses the same finger again.
    Frames(3);
  }
}

// Control is switched on twice and off twice, yet the journal holds a single end: only the change
// from on to off counts. The raw journal is compared, not Calls, because Calls would merge a
// repeated end.
TEST_F(ControllersTest, TurningAimControlOffEndsTheAimEvenWhenNoneRan) {
  Hands::AimHandController& aim = AimRight();
  aim.ToggleControl(true);
  aim.ToggleControl(true);
  aim.ToggleControl(false);
  aim.ToggleControl(false);
  EXPECT_EQ(journal, (Journal{"FistHand.end"}));
  Feed("press 0 at 540 960 frame 0\nhold 0 for 20\nrelease 0");
  Frames(25);
  EXPECT_EQ(journal, (Journal{"FistHand.end"})) << "control off: no aim";
}

TEST_F(ControllersTest, DisablingAnAimControllerEndsItsAimAndEnablingResumes) {
  Hands::AimHandController& aim = AimRight();
  aim.ToggleControl(true);
  Feed("press 0 at 540 960 frame 0\nhold 0 for 40\nrelease 0");
  Frames(15);
  aim.GetGameObject().SetActive(false);
  // Checked with no frame in between, so the end must be written during the deactivation itself.
  EXPECT_EQ(Calls("FistHand"), (Journal{"start", "aim", "end"}));
  EXPECT_FALSE(aim.TakesAim());
  Frames(3);
  EXPECT_EQ(Calls("FistHand"), (Journal{"start", "aim", "end"}));
  aim.GetGameObject().SetActive(true);
  Frames(3);
  // Only 21 of the 40 held frames have passed, so the same press starts a new aim; control stayed
  // on while the object was off.
  EXPECT_EQ(Calls("FistHand"), (Journal{"start", "aim", "end", "start", "aim"}));
}

TEST_F(ControllersTest, ResettingTheAimPutsTheHandAtRestAndTheAimPointOnIt) {
  engine::Transform& hand = Object("AimRight/Hand");
  // The hand and the aim point are both moved away first, so that the reset has something to undo.
  hand.SetLocalPosition({0.1f, 0.2f, 0});
  hand.SetLocalEulerAngles({10, 20, 0});
  Object("AimRight/Aim/Target").SetLocalPosition({3, 3, 0});
  AimRight().ResetAim();
  EXPECT_EQ(hand.LocalPosition(), Vector3(0.0f));
  EXPECT_EQ(hand.LocalRotation(), engine::IdentityRotation);
  EXPECT_EQ(Object("AimRight/Aim/Target").LocalPosition(), Vector3(0, 0, -1))
      << "the hand's point, clamped into the box";
}

TEST_F(ControllersTest, ATapSwingsTheHandForAFifthOfASecondThenFiresAlongTheRay) {
  TapRight().ToggleControl(true);
  auto& hand = Find<FakeTapHand>("TapRight/Hand");
  const Vector2 at{1000, 1500};
  Tap(at);
  Frames(2);  // pressed, then released: the swing starts
  // Twelve frames into the swing nothing has been fired; the thirteenth fires the tap.
  Frames(12);
  EXPECT_TRUE(hand.taps.empty()) << "still swinging";
  Frames(1);
  ASSERT_EQ(hand.taps.size(), 1u);
  const engine::Ray expected = camera->ScreenPointToRay(at);
  EXPECT_EQ(hand.taps[0].origin, expected.origin);
  EXPECT_EQ(hand.taps[0].direction, expected.direction);
  // The hand swings towards the point 20 units along the tap's ray. Its direction, scaled by 0.2,
  // is the limit that the hand has nearly reached when it fires.
  const Vector3 p = expected.GetPoint(20.0f);
  const Vector3 u = glm::normalize(p);
  const Vector3 local = hand.GetTransform().LocalPosition();
  EXPECT_NEAR(local.x, u.x * 0.2f, 0.01f) << "most of the way to the limit scaled by the aim";
  EXPECT_NEAR(local.y, u.y * 0.2f, 0.01f);
  EXPECT_FALSE(TapRight().InShoot());
}

TEST_F(ControllersTest, TapsDuringASwingOrWithoutAWeaponAreDroppedNotQueued) {
  TapRight().ToggleControl(true);
  auto& hand = Find<FakeTapHand>("TapRight/Hand");
  // The second tap lands on frame 4, well inside the first swing. The 40 frames leave ample time
  // for it to fire late if it had been queued.
  Feed("press 0 at 500 500 frame 0\nrelease 0\npress 1 at 600 600 frame 4\nrelease 1");
  Frames(40);
  EXPECT_EQ(hand.taps.size(), 1u);
  hand.ready = false;
  Tap({500, 500});
  Frames(40);
  EXPECT_EQ(hand.taps.size(), 1u);
  hand.ready = true;
  Tap({500, 500});
  Frames(40);
  // Two and not three: the tap made while the weapon wasn't ready didn't wait for it to come back.
  EXPECT_EQ(hand.taps.size(), 2u);
}

TEST_F(ControllersTest, TurningControlOffDoesNotCancelASwing) {
  TapRight().ToggleControl(true);
  auto& hand = Find<FakeTapHand>("TapRight/Hand");
  Tap({500, 500});
  Frames(4);
  // Four frames in, the swing is under way. It still fires, while the tap made after this is
  // ignored.
  TapRight().ToggleControl(false);
  Frames(20);
  EXPECT_EQ(hand.taps.size(), 1u);
  Tap({500, 500});
  Frames(30);
  EXPECT_EQ(hand.taps.size(), 1u) << "control is off";
}

// The hand switch that comes within a swing: the player deactivates the controller's object and
// turns its control off; the swing dies with the object. Coming back, the hand must tap again.
TEST_F(ControllersTest, AHandSwitchDuringASwingDoesNotLockTheHand) {
  struct Scheme {
    const char* what;
    Hands::HandController* controller;
    std::vector<engine::Ray>* taps;
  };
  const Scheme schemes[] = {
      {"tap", &TapRight(), &Find<FakeTapHand>("TapRight/Hand").taps},
      {"aim and tap", &AimTapRight(), &Find<FakeAimTapHand>("AimTapRight/Hand").taps},
  };
  for (const Scheme& s : schemes) {
    SCOPED_TRACE(s.what);
    s.controller->ToggleControl(true);
    Tap({500, 500});
    Frames(5);
    // The order matters: the object goes first, so the swing is cut off before control is turned
    // off. The 20 frames after it outlast a whole swing, which shows that it doesn't go on in
    // secret.
    s.controller->GetGameObject().SetActive(false);
    s.controller->ToggleControl(false);
    Frames(20);
    EXPECT_TRUE(s.taps->empty()) << "the swing died with its object";
    s.controller->GetGameObject().SetActive(true);
    s.controller->ToggleControl(true);
    Tap({500, 500});
    Frames(20);
    EXPECT_EQ(s.taps->size(), 1u);
    // Leaves the next scheme's taps to its own controller.
    s.controller->ToggleControl(false);
  }
}

TEST_F(ControllersTest, AnAimTapPlacesTheAimPointAlongTheRayAndPausesTheAimForTheSwing) {
  AimTapRight().ToggleControl(true);
  const Vector2 at{900, 1400};
  // A tap, then at once a hold: the hold is seen after 0.15 s, but aims only after the swing.
  Feed(
      "press 0 at 900 1400 frame 0\nrelease 0\npress 1 at 540 960 frame 2\nhold 1 for 30\n"
      "release 1");
  // Read right after the release, before the later hold can move the aim point.
  Frames(2);
  const Vector3 placed = Object("AimTapRight/Aim/Target").Position();
  const Vector3 expected = camera->ScreenPointToRay(at).GetPoint(20.0f);
  EXPECT_NEAR(glm::length(placed - expected), 0.0f, 1e-4f) << "outside the box, unclamped";
  Frames(40);
  // The hold is recognised while the swing still runs, so without the pause start would come
  // before tap.
  EXPECT_EQ(Calls("BubleHand"), (Journal{"tap", "start", "aim", "end"}));
}

TEST_F(ControllersTest, EveryQuickTapOnTheLeftAreaSwitchesAndFetchesAWeapon) {
  Hands::SwitchHand& left = Left();
  EXPECT_FALSE(left.HandId());
  int switches = 0;
  // The callback holds a reference to the local counter, so the subscription must not outlive this
  // test.
  auto listening = Data::Hub::SwitchHand.Subscribe([&] { ++switches; });
  Tap({100, 100});
  Frames(4);
  EXPECT_EQ(switches, 0) << "control is off";
  left.ToggleControl(true);
  // Two taps fall on the left area, two frames apart; the third, at 600 600, lies outside it and
  // must not count. Both switches together still leave only one pair of weapon calls on the model.
  Feed(
      "press 0 at 100 100 frame 0\nrelease 0\npress 0 at 120 80 frame 2\nrelease 0\n"
      "press 0 at 600 600 frame 4\nrelease 0");
  Frames(6);
  EXPECT_EQ(switches, 2) << "every tap on the left area, none elsewhere, no cool-down";
  Frames(30);
  EXPECT_EQ(Find<testing_support::CallRecorder>("Left/Model").calls,
            (Journal{"GetWeapon", "OnWeaponReady"}))
      << "the fetch animation calls the weapon in, then makes it ready";
}

// Each case asks for the tutor's fetch, then for the ordinary one. Before the tutorial is passed
// both play, giving two pairs of calls; afterwards the tutor's request is ignored and one pair
// remains.
TEST_F(ControllersTest, TheTutorsFetchPlaysOnlyUntilTheTutorialIsPassed) {
  const struct {
    bool passed;
    Journal calls;
  } cases[] = {{false, {"GetWeapon", "OnWeaponReady", "GetWeapon", "OnWeaponReady"}},
               {true, {"GetWeapon", "OnWeaponReady"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.passed ? "passed" : "not passed");
    Profile::PlayerProfile::SetTurorialPassed(c.passed);
    engine::GameObject& rig = Rig();
    Data::Hub::TutorGetWeapon.OnNext();
    // Gives the first fetch time to finish, so that its calls can't mix with those of the second.
    Frames(30);
    Data::Hub::GetWeapon.OnNext();
    Frames(30);
    EXPECT_EQ(Find<testing_support::CallRecorder>("Left/Model").calls, c.calls);
    engine::Destroy(rig);
    Frames(1);
    // The next case then builds a new rig, whose recorder starts empty.
    ResetRig();
  }
}

TEST_F(ControllersTest, AHandWearsTheSkinOfItsListById) {
  Hands::AimHandController& aim = AimRight();
  ASSERT_TRUE(aim.HasSkins());
  EXPECT_EQ(aim.HandId(), "FistHand");
  aim.SetHandSkin("Fist_Gold");
  aim.SetHandSkin("Fist_Unknown");
  engine::ScopedLogCapture log;
  // This id leads to something that isn't a hand skin: it logs a warning and the hand keeps what
  // it wears. That is why three calls on this hand leave only two skin entries in the journal.
  aim.SetHandSkin("Fist_Sketch");
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "is not a hand skin"), 1);
  EXPECT_FALSE(TapRight().HasSkins());
  TapRight().SetHandSkin("Fist_Gold");
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "has no skin list"), 1);
  EXPECT_EQ(journal, (Journal{"FistHand.skin Fist_Gold", "FistHand.skin Fist_Plain"}))
      << "an unknown id wears the default";
}

// A skin dresses the whole glove, palm, fingers and thumb alike, and nothing else of the hand.
TEST(HandGlove, ASkinDressesEveryPartThatWearsTheGlove) {
  engine::World world;
  const engine::render::Material glove, sleeve, gold, sketch;
  engine::GameObject& hand = world.MainScene().CreateObject("Hand");
  auto part = [&](const char* name, const engine::render::Material& material) {
    auto& r = world.MainScene()
                  .CreateObject(name, &hand.GetTransform())
                  .AddComponent<engine::render::MeshRenderer>();
    r.SetSharedMaterial(&material);
    return &r;
  };
  engine::render::Renderer* palm = part("Palm", glove);
  engine::render::Renderer* finger = part("Finger", glove);
  engine::render::Renderer* cuff = part("Sleeve", sleeve);
  for (const engine::render::Material* skin : {&gold, &sketch}) {
    Hands::WearOnGlove(*palm, hand, skin);
    EXPECT_EQ(palm->SharedMaterial(), skin);
    EXPECT_EQ(finger->SharedMaterial(), skin);
    EXPECT_EQ(cuff->SharedMaterial(), &sleeve);
  }
}

}  // namespace
