/*
 * Checks what the hand widgets report for touches and which callbacks the animation relays run.
 * The two widget tests queue a touch script with Feed and then advance with Frames, so the frame
 * counts must match the script's timing. The relay test needs no rig: it puts the relays and a
 * recorder on one object and passes key frames to the relays directly.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/anim/animation_event.h"
#include "engine/core/log.h"
#include "game/hands/animation/animation_event_relays.h"
#include "game/hands/input/full_screen_input.h"
#include "game/hands/input/joystick.h"
#include "tests/game/hands/rig_fixture.h"

namespace {

using engine::Vector2;
using testing_support::Journal;

class WidgetsTest : public testing_support::RigFixture {};

TEST_F(WidgetsTest, FullScreenInputMergesTheTapsOfItsAreas) {
  std::vector<Vector2> taps;
  // The handler writes into `taps`, which is declared first and so outlives the subscription.
  auto listening = Find<UI::Control::FullScreenInput>("AllTaps").Click.Subscribe(
      [&](const Vector2& at) { taps.push_back(at); });
  Feed(
      "press 0 at 100 100 frame 0\nrelease 0\npress 0 at 800 900 frame 2\nrelease 0\n"
      "press 1 at 700 700 frame 2\nhold 1 for 20\nrelease 1");
  // The hold starts at frame 2 and lasts 20 frames, so 30 frames reach past its release and a
  // wrongly reported tap would show up.
  Frames(30);
  EXPECT_EQ(taps, (std::vector<Vector2>{{100, 100}, {800, 900}})) << "the hold is no tap";
}

TEST_F(WidgetsTest, TheJoystickShowsWhereItIsHeldAndPointsTheFingersWay) {
  engine::assets::LoadReport report;
  const auto* source = assets.Load<engine::assets::Template>("templates/joystick.json", report);
  ASSERT_FALSE(report.HasErrors()) << report.ToString();
  engine::assets::Instantiate(*source);
  auto& joystick = *world.MainScene().Find("Stick/Pad")->GetComponent<Joystick>();
  engine::GameObject& base = *world.MainScene().Find("Stick/Pad/Base");
  auto& handle =
      *world.MainScene().Find("Stick/Pad/Base/Handle")->GetComponent<engine::ui::RectTransform>();
  EXPECT_FALSE(base.ActiveSelf()) << "hidden until touched";
  // The script is checked in stages below: 1 frame for the press, 2 for the first move, 1 for the
  // second and 1 for the release.
  Feed("press 0 at 300 400 frame 0\nmove 0 to 300 700 over 2\nmove 0 to 200 300 over 1\nrelease 0");
  Frames(1);
  EXPECT_TRUE(joystick.TapHeld());
  EXPECT_TRUE(base.ActiveSelf());
  EXPECT_EQ(base.GetComponent<engine::ui::RectTransform>()->Position(), Vector2(300, 400));
  EXPECT_EQ(joystick.Direction(), Vector2(0, 0)) << "on the centre";
  Frames(2);
  // The finger is at (300, 700) and the base at (300, 400): the offset (0, 300) scaled to length 1
  // is (0, 1).
  EXPECT_EQ(joystick.Direction(), Vector2(0, 1));
  // The handle stops at the rim although the finger is 300 away: 400 + 75 = 475.
  EXPECT_EQ(handle.Position(), Vector2(300, 475)) << "on the rim, 75 from the centre";
  Frames(1);
  // From the base at (300, 400) to the finger at (200, 300) is (-100, -100), about (-0.707,
  // -0.707) at length 1. The comparison allows for rounding.
  const Vector2 diagonal = glm::normalize(Vector2(-1, -1));
  EXPECT_NEAR(joystick.Direction().x, diagonal.x, 1e-6f);
  EXPECT_NEAR(joystick.Direction().y, diagonal.y, 1e-6f);
  Frames(1);
  EXPECT_FALSE(joystick.TapHeld());
  EXPECT_FALSE(base.ActiveSelf());
  EXPECT_EQ(joystick.Direction(), Vector2(0, 0));
  // The release also undoes the placement: the base leaves the touched point for its resting place
  // and the handle returns to the centre, so the next touch starts afresh.
  EXPECT_EQ(base.GetComponent<engine::ui::RectTransform>()->AnchoredPosition(), Vector2(0, -600));
  EXPECT_EQ(handle.AnchoredPosition(), Vector2(0, 0));
}

TEST(AnimationRelaysTest, EachRelayRunsItsCallbacksForItsKeyFrameOnly) {
  engine::World world;
  engine::GameObject& object = world.MainScene().CreateObject("Hand");
  auto& recorder = object.AddComponent<testing_support::CallRecorder>();
  auto& attack = object.AddComponent<AttackAnimationEvent>();
  auto& dove = object.AddComponent<DoveAttackAnimationEvent>();
  auto& weapon = object.AddComponent<GetWeaponAnimationEvent>();
  auto& shot = object.AddComponent<WeaponShotAnimationEvent>();
  // Calls are bound by name, and the recorder on the same object notes them. Several names differ
  // from the key frame's, such as "Peck" for "DoveAttack", so a relay that merely passed the
  // event's name on would fail.
  attack.AttackEvent().AddCall(object, "Attack");
  dove.Event().AddCall(object, "Peck");
  weapon.Event().AddCall(object, "GetWeapon");
  weapon.EventReady().AddCall(object, "OnWeaponReady");
  shot.Event().AddCall(object, "Shoot");
  // Each row gives a relay, the key frame sent to it, whether it should accept it, and the calls
  // expected. The weapon relay has two rows because it answers two key frames, and each must run
  // its own callback without the other's.
  const struct {
    engine::anim::AnimationEventReceiver* relay;
    const char* function;
    bool taken;
    Journal calls;
  } cases[] = {
      {&attack, "Attack", true, {"Attack"}},
      {&attack, "DoveAttack", false, {}},
      {&dove, "DoveAttack", true, {"Peck"}},
      {&weapon, "GetWeapon", true, {"GetWeapon"}},
      {&weapon, "WeaponReady", true, {"OnWeaponReady"}},
      {&shot, "WeaponShot", true, {"Shoot"}},
      {&shot, "Attack", false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.function);
    // The recorder is shared by the rows, so it is emptied to keep one row's calls out of the
    // next.
    recorder.calls.clear();
    engine::anim::AnimationEvent event;
    event.function = c.function;
    EXPECT_EQ(c.relay->OnAnimationEvent(event), c.taken);
    EXPECT_EQ(recorder.calls, c.calls);
  }
}

}  // namespace
