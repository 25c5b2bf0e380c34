/*
 * Feeds hand-made SDL events through an SdlInput into a world's InputSystem and checks what comes
 * out. The touch tests send events, step the world and then read the touch list, so they see the
 * state as of that step. All of them share one view: mouse positions go in as points from the top
 * left, touches come out as pixels from the bottom left. Key presses need no step, since Handle
 * returns their command directly. The last test adds a canvas with a button to check that the
 * interface claims a touch that lands on it.
 */
#include "engine/app/sdl/sdl_input.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace {

using engine::Vector2;
using engine::app::sdl::KeyCommand;
using engine::app::sdl::SdlInput;
using engine::input::TouchPhase;

// SDL keeps motion and button events in different members of one union, so the position must go
// into the member that fits the type; every type but motion is filled in as a left button event.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
  } else {
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
  }
  return e;
}

// x and y are fractions of the window from its top left, 0 to 1, as SDL reports touches, not
// points like the mouse's.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = 1;
  e.tfinger.fingerId = finger;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event Key(SDL_Keycode key, SDL_Scancode scancode = SDL_SCANCODE_UNKNOWN) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = key;
  e.key.keysym.scancode = scancode;
  return e;
}

// A window of 270 x 480 points on a screen of twice the density: 540 x 960 pixels.
class SdlInputTest : public ::testing::Test {
 protected:
  // The two sizes differ by a factor of 2 so that a missing conversion shows up in the expected
  // positions.
  SdlInputTest() { sdl.SetView({270, 480}, {540, 960}); }
  void Send(const SDL_Event& e) { sdl.Handle(e, Input()); }
  void Frame() { world.Step(1.0f / 60.0f); }
  engine::input::InputSystem& Input() { return engine::input::InputSystem::For(world); }

  engine::World world;
  SdlInput sdl;
};

TEST_F(SdlInputTest, TheMouseIsOneFingerInPixelsFromTheBottomLeft) {
  Send(Mouse(SDL_MOUSEBUTTONDOWN, 10, 40));
  Frame();
  ASSERT_EQ(Input().TouchCount(), 1);
  EXPECT_EQ(Input().Touches()[0].fingerId, 0);
  EXPECT_EQ(Input().Touches()[0].phase, TouchPhase::Began);
  // x is 10 * 2 = 20; y is 40 * 2 = 80 from the top, which is 880 from the bottom.
  EXPECT_EQ(Input().Touches()[0].position, Vector2(20, 960 - 80));
  Send(Mouse(SDL_MOUSEMOTION, 60, 40));
  Frame();
  EXPECT_EQ(Input().Touches()[0].phase, TouchPhase::Moved);
  EXPECT_EQ(Input().Touches()[0].position, Vector2(120, 880));
  Send(Mouse(SDL_MOUSEBUTTONUP, 60, 40));
  Frame();
  EXPECT_EQ(Input().Touches()[0].phase, TouchPhase::Ended);
  Send(Mouse(SDL_MOUSEMOTION, 70, 40));  // hovering is no finger
  Frame();
  EXPECT_EQ(Input().TouchCount(), 0);
}

// Both events arrive before the first step. The release has to wait one frame, or a game that
// looks at the touches once a frame would miss the tap's Began.
TEST_F(SdlInputTest, AQuickClickBetweenTwoFramesIsStillATap) {
  Send(Mouse(SDL_MOUSEBUTTONDOWN, 100, 100));
  Send(Mouse(SDL_MOUSEBUTTONUP, 100, 100));
  Frame();
  ASSERT_EQ(Input().TouchCount(), 1);
  EXPECT_EQ(Input().Touches()[0].phase, TouchPhase::Began);
  Frame();
  ASSERT_EQ(Input().TouchCount(), 1);
  EXPECT_EQ(Input().Touches()[0].phase, TouchPhase::Ended);
}

TEST_F(SdlInputTest, TouchesAreFingersOfTheirOwnAndTheMouseSdlMakesOfThemIsIgnored) {
  Send(Finger(SDL_FINGERDOWN, 77, 0.25f, 0.75f));
  // The same spot as finger 77 in points: 0.25 * 270 = 67.5 and 0.75 * 480 = 360. If this event
  // counted too, there would be three touches below.
  Send(Mouse(SDL_MOUSEBUTTONDOWN, 67, 360, SDL_TOUCH_MOUSEID));
  Send(Finger(SDL_FINGERDOWN, 78, 0.5f, 0.5f));
  Frame();
  ASSERT_EQ(Input().TouchCount(), 2);
  EXPECT_EQ(Input().Touches()[0].fingerId, 0);
  // 0.25 * 540 = 135, and 0.75 from the top leaves 0.25 * 960 = 240 from the bottom.
  EXPECT_EQ(Input().Touches()[0].position, Vector2(135, 240));
  EXPECT_EQ(Input().Touches()[1].fingerId, 1);
  Send(Finger(SDL_FINGERUP, 77, 0.25f, 0.75f));
  Frame();
  // The first step reports the lifted finger as Ended and the second drops it, which frees id 0;
  // finger 78 stays down as id 1.
  Frame();
  Send(Finger(SDL_FINGERDOWN, 79, 0.1f, 0.1f));  // takes the lowest free id again
  Frame();
  EXPECT_NE(Input().FindTouch(0), nullptr);
  EXPECT_EQ(Input().FindTouch(0)->phase, TouchPhase::Began);
  sdl.CancelAll(Input());
  Frame();
  EXPECT_EQ(Input().FindTouch(0)->phase, TouchPhase::Canceled);
  EXPECT_EQ(Input().FindTouch(1)->phase, TouchPhase::Canceled);
}

TEST_F(SdlInputTest, EscapePausesAndTheConsoleHasItsKeys) {
  EXPECT_EQ(sdl.Handle(Key(SDLK_ESCAPE), Input()), KeyCommand::TogglePause);
  EXPECT_EQ(sdl.Handle(Key(SDLK_F1), Input()), KeyCommand::ToggleConsole);
  EXPECT_EQ(sdl.Handle(Key(SDLK_BACKQUOTE, SDL_SCANCODE_GRAVE), Input()),
            KeyCommand::ToggleConsole);
  EXPECT_EQ(sdl.Handle(Key(SDLK_a), Input()), KeyCommand::None);
}

TEST_F(SdlInputTest, AClickOnAButtonReachesItAndNotTheGameBehindItWhileItLooksPressed) {
  // SetView only reaches the SdlInput, so the world has to be told the screen size separately
  // before the canvas is laid out.
  Input().SetScreenSize({540, 960});
  engine::GameObject& canvas = world.MainScene().CreateObject("Canvas");
  canvas.AddComponent<engine::ui::RectTransform>();
  canvas.AddComponent<engine::ui::Canvas>();
  engine::GameObject& object = world.MainScene().CreateObject("Play", &canvas.GetTransform());
  auto& rect = object.AddComponent<engine::ui::RectTransform>();
  rect.SetAnchoredPosition({0, -300});  // centred, 300 px below the middle: y 130..230
  rect.SetSizeDelta({200, 100});
  auto& image = object.AddComponent<engine::ui::Image>();
  auto& button = object.AddComponent<engine::ui::Button>();
  int clicks = 0;
  const engine::Subscription listening = button.OnClick().AddListener([&] { ++clicks; });
  auto* events = engine::ui::EventSystem::Current();

  // (135, 390) in points is (270, 180) in pixels from the bottom left: on the button.
  Send(Mouse(SDL_MOUSEBUTTONDOWN, 135, 390));
  Frame();
  // The mouse's touch has finger id 0, which is the id asked for here.
  EXPECT_TRUE(events->IsPointerOverGameObject(0)) << "the hands leave this touch alone";
  EXPECT_TRUE(button.IsPressed());
  EXPECT_EQ(button.CurrentTint(), button.Colors().pressedColor);
  EXPECT_EQ(button.TargetGraphic(), &image);
  Send(Mouse(SDL_MOUSEBUTTONUP, 135, 390));
  Frame();
  EXPECT_EQ(clicks, 1);
  Frame();
  EXPECT_FALSE(button.IsPressed());

  Send(Mouse(SDL_MOUSEBUTTONDOWN, 135, 100));  // high above the button: the game's touch
  Frame();
  EXPECT_FALSE(events->IsPointerOverGameObject(0));
  // No step lies between this call and the check, so the tint has to follow at once.
  button.SetInteractable(false);
  EXPECT_EQ(button.CurrentTint(), button.Colors().disabledColor);
}

}  // namespace
