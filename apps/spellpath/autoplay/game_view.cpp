#include "apps/spellpath/autoplay/game_view.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/rect_transform.h"
#include "game/enemies/body/enemy_body.h"
#include "game/enemies/body/enemy_bone.h"
#include "game/enemies/elements/contracts.h"
#include "game/enemies/enemy/enemy.h"
#include "game/hands/control/aim.h"
#include "game/hands/control/aim_hand_controller.h"
#include "game/hands/control/aim_tap_hand_controller.h"
#include "game/hands/control/switch_hand.h"
#include "game/hands/control/tap_hand_controller.h"
#include "game/hands/input/hand_input.h"
#include "game/hands/special/earth_hand.h"

namespace Autoplay {

namespace {

// Every enabled T on an active object of any scene, in load and hierarchy order.
template <class T>
void Collect(engine::World& world, std::vector<T*>& out) {
  out.clear();
  for (const auto& scene : world.Scenes()) {
    for (engine::GameObject* root : scene->RootObjects())
      root->GetComponentsInChildren(out);
  }
  // Done once at the end, so components that are disabled or on inactive objects never reach the
  // callers, whatever the search above returned.
  std::erase_if(out, [](const T* t) { return !t->IsActiveAndEnabled(); });
}

// None when the input is missing, switched off or has no rectangle. A returned area therefore has
// a non-null input, which Reaches relies on when it dereferences it.
std::optional<TouchArea> AreaOf(const UI::Control::HandInput* input) {
  if (input == nullptr || !input->IsActiveAndEnabled()) return std::nullopt;
  const auto* rect = input->GetGameObject().GetComponent<engine::ui::RectTransform>();
  if (rect == nullptr) return std::nullopt;
  return TouchArea{input, rect->ScreenRect()};
}

// From the hand through its aim point; none without both, or with the aim point on the hand.
std::optional<engine::Ray> Pointing(const Hands::AimingHandController& controller) {
  const Hands::Aim* aim = controller.AimBox();
  const Hands::AimingHand* hand = controller.PointedHand();
  if (aim == nullptr || hand == nullptr) return std::nullopt;
  const engine::Vector3 from = hand->GetTransform().Position();
  const engine::Vector3 along = aim->TargetPosition() - from;
  // Compares the squared length, so points closer than 0.00001 units count as the same.
  // Normalizing so short a vector would give a meaningless direction or a division by zero.
  if (glm::dot(along, along) < 1e-10f) return std::nullopt;
  return engine::Ray{from, glm::normalize(along)};
}

void ReadAiming(const Hands::AimingHandController& controller, Scheme scheme,
                HandControls& controls) {
  controls.scheme = scheme;
  controls.dragArea = AreaOf(controller.DragArea());
  controls.pointing = Pointing(controller);
  if (const auto* earth = dynamic_cast<const Hands::EarthHand*>(controller.PointedHand())) {
    controls.throwsOnLift = true;
    controls.readyToThrow = earth->BoulderReady();
  }
}

engine::Vector3 Chest(const Enemies::Enemy& enemy) {
  if (const Enemies::EnemyBody* body = enemy.Body()) {
    if (const Enemies::EnemyBone* spine = body->MiddleSpine()) {
      return spine->GetTransform().Position();
    }
  }
  return enemy.GetTransform().Position();
}

const Enemies::EnemyBone* Head(const Enemies::Enemy& enemy) {
  const Enemies::EnemyBody* body = enemy.Body();
  return body != nullptr ? body->Head() : nullptr;
}

}  // namespace

bool SceneryHides(const engine::render::Camera& camera, const engine::Vector3& point) {
  const engine::Vector3 eye = camera.GetTransform().Position();
  const engine::Vector3 toPoint = point - eye;
  const float distance = glm::length(toPoint);
  if (distance < 1e-4f) return false;
  const auto hit =
      engine::physics::Physics::Raycast(engine::Ray{eye, toPoint / distance}, distance);
  if (!hit) return false;
  const engine::physics::Collider* collider = hit->GetCollider();
  return collider != nullptr &&
         collider->GetGameObject().GetComponentInParent<Data::Contracts::IDamagable>() == nullptr;
}

bool InPicture(const engine::render::Camera& camera, const engine::Vector3& point) {
  const engine::Vector3 view = camera.WorldToViewportPoint(point);
  const bool inside = view.x >= 0.0f && view.x <= 1.0f && view.y >= 0.0f && view.y <= 1.0f &&
                      view.z > camera.NearClipPlane();
  return inside && !SceneryHides(camera, point);
}

const std::vector<SeenEnemy>& GameView::Enemies() {
  seen_.clear();
  const engine::render::Camera* camera = engine::render::Camera::Main();
  if (camera == nullptr) return seen_;
  Collect(world_, scratch_);
  const engine::Vector3 eye = camera->GetTransform().Position();
  for (const Enemies::Enemy* enemy : scratch_) {
    if (!enemy->IsAlive()) continue;
    const engine::Vector3 chest = Chest(*enemy);
    if (!InPicture(*camera, chest)) continue;
    const engine::Vector3 screen = camera->WorldToScreenPoint(chest);
    const Enemies::EnemyBone* headBone = Head(*enemy);
    const engine::Vector3 head =
        headBone != nullptr ? camera->WorldToScreenPoint(headBone->GetTransform().Position())
                            : screen;
    // Measured to where it stands, which a knock that throws its body about does not move.
    const float distance = glm::length(enemy->GetTransform().Position() - eye);
    seen_.push_back({enemy, chest, {screen.x, screen.y}, {head.x, head.y}, distance});
  }
  std::stable_sort(seen_.begin(), seen_.end(),
                   [](const SeenEnemy& a, const SeenEnemy& b) { return a.distance < b.distance; });
  return seen_;
}

HandControls GameView::Controls() const {
  HandControls controls;
  std::vector<Hands::HandController*> controllers;
  Collect(world_, controllers);
  // Disabled controllers leave the result untouched. Should several right-hand controllers be
  // enabled, the last one in scene order sets the scheme. With none, the scheme stays None and the
  // player lifts its aiming finger.
  for (const Hands::HandController* controller : controllers) {
    if (const auto* aimTap = dynamic_cast<const Hands::AimTapHandController*>(controller)) {
      if (!aimTap->ControlEnabled()) continue;
      ReadAiming(*aimTap, Scheme::AimTap, controls);
      controls.swinging = aimTap->InShoot();
    } else if (const auto* aim = dynamic_cast<const Hands::AimHandController*>(controller)) {
      if (aim->ControlEnabled()) ReadAiming(*aim, Scheme::Aim, controls);
    } else if (const auto* tap = dynamic_cast<const Hands::TapHandController*>(controller)) {
      if (!tap->ControlEnabled()) continue;
      controls.scheme = Scheme::Tap;
      controls.swinging = tap->InShoot();
    } else if (const auto* left = dynamic_cast<const Hands::SwitchHand*>(controller)) {
      // Fills in only the switch area, so it combines with whichever scheme the right hand sets,
      // before or after it in the list.
      if (left->ControlEnabled()) controls.switchArea = AreaOf(left->SwitchArea());
    }
  }
  return controls;
}

engine::Vector2 GameView::ScreenSize() const {
  // Enemy and beam positions are projected by this same camera, so finger positions clamped to its
  // pixel size share their units.
  if (const engine::render::Camera* camera = engine::render::Camera::Main()) {
    return {static_cast<float>(camera->PixelWidth()), static_cast<float>(camera->PixelHeight())};
  }
  return engine::input::InputSystem::For(world_).ScreenSize();
}

std::optional<engine::Vector2> GameView::Passing(const engine::Ray& line,
                                                 const engine::Vector3& point) const {
  const engine::render::Camera* camera = engine::render::Camera::Main();
  // Length along the line to the point's nearest approach; this holds only for a unit direction,
  // which Pointing provides. From the origin along (0, 0, 1), the point (3, 0, 10) gives 10, so
  // (0, 0, 10) is projected. A point at (3, 0, -2) gives -2 and no result.
  const float along = glm::dot(point - line.origin, line.direction);
  if (camera == nullptr || along <= 0.0f) return std::nullopt;
  const engine::Vector3 at = camera->WorldToScreenPoint(line.GetPoint(along));
  // Behind the camera the projected x and y are mirrored and would steer the finger the wrong way.
  if (at.z <= 0.0f) return std::nullopt;
  return engine::Vector2(at.x, at.y);
}

bool GameView::Reaches(engine::Vector2 point, const TouchArea& area) const {
  // The rectangle test comes first and spares the interface raycast for points outside the area.
  if (!area.rect.Contains(point)) return false;
  // The press goes where the interface sends it: to the first press handler above the
  // frontmost touch target.
  engine::GameObject* hit = engine::ui::EventSystem::For(world_).Raycast(point);
  return engine::ui::EventSystem::GetEventHandler<engine::ui::PointerDownHandler>(hit) ==
         &area.input->GetGameObject();
}

bool GameView::Shows(std::string_view path) const {
  const engine::GameObject* object = world_.MainScene().Find(path);
  return object != nullptr && object->ActiveInHierarchy();
}

const engine::GameObject* GameView::Find(std::string_view path) const {
  return world_.MainScene().Find(path);
}

std::optional<engine::Vector2> GameView::Tappable(std::string_view path) const {
  engine::GameObject* object = world_.MainScene().Find(path);
  if (object == nullptr) return std::nullopt;
  const auto* button = object->GetComponent<engine::ui::Button>();
  if (button == nullptr || !button->IsInteractable()) return std::nullopt;
  return TapPoint(*object);
}

std::optional<engine::Vector2> GameView::TapPoint(const engine::GameObject& object) const {
  if (!object.ActiveInHierarchy()) return std::nullopt;
  const auto* rect = object.GetComponent<engine::ui::RectTransform>();
  if (rect == nullptr) return std::nullopt;
  const engine::Vector2 at = rect->ScreenRect().Center();
  engine::GameObject* hit = engine::ui::EventSystem::For(world_).Raycast(at);
  if (engine::ui::EventSystem::GetEventHandler<engine::ui::PointerClickHandler>(hit) != &object)
    return std::nullopt;
  return at;
}

bool GameView::PressReaches(engine::Vector2 point, std::string_view path) const {
  const engine::GameObject* object = world_.MainScene().Find(path);
  if (object == nullptr || !object->ActiveInHierarchy()) return false;
  engine::GameObject* hit = engine::ui::EventSystem::For(world_).Raycast(point);
  return engine::ui::EventSystem::GetEventHandler<engine::ui::PointerDownHandler>(hit) == object;
}

}  // namespace Autoplay
