#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/math.h"
#include "engine/math/ray.h"
#include "engine/ui/rect.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine
namespace engine::render {
class Camera;
}
namespace Enemies {
class Enemy;
}
namespace UI::Control {
class HandInput;
}

namespace Autoplay {

// A living enemy the main camera shows, where the player sees it.
struct SeenEnemy {
  const Enemies::Enemy* enemy = nullptr;  // who it is, to follow it from frame to frame
  engine::Vector3 chest{0.0f};            // its chest (its root without one)
  engine::Vector2 screen{0.0f};           // where the chest is on the screen, in pixels
  engine::Vector2 head{0.0f};             // where the head is on the screen (the chest without one)
  float distance = 0.0f;                  // from the camera to where it stands
};

// A touch area of the hands, where it is on the screen this frame.
struct TouchArea {
  const UI::Control::HandInput* input = nullptr;
  engine::ui::Rect rect;
};

// Whether the scenery (the ground, walls, trees: whatever nothing can hurt) hides the point from
// the camera. Enemies, obstacles and their pieces do not hide each other: they are targets too.
bool SceneryHides(const engine::render::Camera& camera, const engine::Vector3& point);
// Whether the point is inside the camera's picture, in front of it, and not hidden.
bool InPicture(const engine::render::Camera& camera, const engine::Vector3& point);

// How the active right hand is played.
enum class Scheme { None, Aim, Tap, AimTap };

// The hand controls the player has on the screen this frame.
struct HandControls {
  Scheme scheme = Scheme::None;
  // Aim schemes: the area to drag on, and the line the hand points along, from the hand through
  // its aim point (the way its beam or blast goes).
  std::optional<TouchArea> dragArea;
  std::optional<engine::Ray> pointing;
  // An aim hand that throws when the finger lifts (the earth hand), and whether the player sees
  // its boulder ready in the hand, so that a lift now throws.
  bool throwsOnLift = false;
  bool readyToThrow = false;
  // Tap schemes: a swing is under way, so a tap now is lost.
  bool swinging = false;
  // The left hand's switch area, while the switch hand listens.
  std::optional<TouchArea> switchArea;
};

// What a player sees of the game: the enemies in the main camera's picture and the hand
// controls. It only looks; nothing here changes the game.
class GameView {
 public:
  explicit GameView(engine::World& world) : world_(world) {}

  // The living enemies inside the main camera's picture that the scenery does not hide, nearest
  // first (none without a camera).
  const std::vector<SeenEnemy>& Enemies();
  HandControls Controls() const;
  // The screen in the main camera's pixels; the input system's screen without a camera.
  engine::Vector2 ScreenSize() const;
  // Where on the screen the line passes the point: its nearest approach to it. None when that
  // is behind the line's start or behind the camera.
  std::optional<engine::Vector2> Passing(const engine::Ray& line,
                                         const engine::Vector3& point) const;
  // Whether a press at `point` lands on `area` (it is there, and nothing is in front of it).
  bool Reaches(engine::Vector2 point, const TouchArea& area) const;

  // Whether the object at `path` in the main scene ("Screens/Lobby panel") is shown: it exists
  // and is active in the hierarchy.
  bool Shows(std::string_view path) const;
  // The object at `path` in the main scene, to read what it shows; null when there is none.
  const engine::GameObject* Find(std::string_view path) const;
  // Where to tap the button at `path`: the middle of its rectangle, while it is shown and
  // interactable and a tap there reaches it (nothing in front, no fade still under way). None
  // otherwise.
  std::optional<engine::Vector2> Tappable(std::string_view path) const;
  // Where to tap `object` (a button or anything else that takes clicks): the middle of its
  // rectangle, while it is shown and a tap there reaches it. None otherwise.
  std::optional<engine::Vector2> TapPoint(const engine::GameObject& object) const;
  // Whether a press at `point` is taken by the object at `path` (the lobby's surface).
  bool PressReaches(engine::Vector2 point, std::string_view path) const;

 private:
  engine::World& world_;
  std::vector<SeenEnemy> seen_;
  std::vector<Enemies::Enemy*> scratch_;
};

}  // namespace Autoplay
