#pragma once

#include <exception>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/trackable.h"
#include "engine/core/world_system.h"
#include "engine/input/touch.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/rect_transform.h"

namespace engine {
class World;
}

namespace engine::ui {

class Canvas;
class Graphic;
class RectMask;

// Turns the frame's touches into pointer events on the interface, right after the input system
// has folded them (before anything else in the frame runs).
//
// - A touch lands on the frontmost touch target under it (see `Raycast`); nothing behind it
//   hears it.
// - Press: the down handler from that object up receives `OnPointerDown`; the object that took
//   it (or, without one, the click handler from the object up) becomes the press object. The
//   drag handler from the object up is remembered.
// - Move: once the finger has gone `DragThreshold` pixels from its press, the drag object gets
//   `OnBeginDrag` (and if it is not the press object, the press object gets `OnPointerUp` and
//   is let go), then `OnDrag` on every move. A finger that has begun a drag no longer clicks.
// - Release: the press object gets `OnPointerUp`; it gets `OnPointerClick` as well when the
//   finger lifts over that same object (its click handler from the object up is the press
//   object) and the press is still eligible; then a running drag gets `OnEndDrag`. A cancelled
//   touch gets the same without the click, and so does a finger that leaves the frame's touches
//   without lifting (the input system ignores it after an input reset).
//
// Handlers are called only on enabled components of active objects. A handler that throws is
// logged and the events go on. A world gets a system on first use (made after the input
// system, so that it always sees the touches of the frame it runs in).
class EventSystem final : public WorldSystem, public Trackable {
 public:
  static constexpr float kDefaultDragThreshold = 10.0f;

  EventSystem() = default;
  EventSystem(const EventSystem&) = delete;
  EventSystem& operator=(const EventSystem&) = delete;
  ~EventSystem() override;

  // The current world's system, made if it has none and `create`; null without a world.
  static EventSystem* Current(bool create = true);
  static EventSystem& For(World& world);

  float DragThreshold() const noexcept { return dragThreshold_; }
  void SetDragThreshold(float pixels) { dragThreshold_ = pixels; }

  // Root canvases that take touches; enabled canvases add themselves.
  void AddCanvas(Canvas& canvas);
  void RemoveCanvas(Canvas& canvas);

  // The object of the frontmost touch target whose rectangle holds the point, or null. Touch
  // targets are the enabled graphics with `RaycastTarget` on active objects under an enabled
  // root canvas, whose canvas groups block raycasts, inside every rect mask above them. Canvases
  // are ordered by sorting order, then by when they were enabled; within one canvas, later in
  // the hierarchy (depth first) is in front.
  GameObject* Raycast(Vector2 screenPoint) const;
  // The enabled root canvases from back to front: the order they are drawn and hit in. The list
  // is refilled by the next call (or raycast).
  const std::vector<const Canvas*>& DrawOrder() const;

  // A finger that pressed `object` (it took the press) is down and can still click it.
  bool IsPressing(const GameObject& object) const;

  // The state of a finger that is down, or null.
  const PointerEventData* Pointer(int pointerId) const;
  // Whether the finger is down over a touch target.
  bool IsPointerOverGameObject(int pointerId) const;

  void BeginFrame() override;

  // The first object from `object` up that has an enabled H on it, or null.
  template <class H>
  static GameObject* GetEventHandler(GameObject* object);
  // Calls every enabled H of `object` (`what` names the call in error messages); returns
  // whether there was one.
  template <class H, class Call>
  static bool Execute(GameObject* object, const char* what, Call&& call);

 private:
  // What the hit test found among an object's components, kept for the object's place in the
  // walk while its components stay the same (see `GameObject::ComponentsVersion`): looking them
  // up is most of the cost of a walk.
  struct Node {
    Ref<GameObject> object;
    std::uint32_t componentsVersion = 0;
    const RectTransform* rect = nullptr;
    const CanvasGroup* group = nullptr;
    const RectMask* mask = nullptr;
    const Graphic* graphic = nullptr;  // the first
    bool moreGraphics = false;
  };

  const Node& NodeFor(GameObject& object, std::size_t index) const;
  // Depth first in drawing order; the last hit is the frontmost. `outer` is the placement of
  // the nearest ancestor with a rectangle; `index` counts the objects walked.
  void RaycastBelow(GameObject& object, const RectTransform::Placement* outer, Vector2 point,
                    CanvasGroup::Combined groups, const Rect* clip, GameObject*& hit,
                    std::size_t& index) const;
  void Press(const input::Touch& touch);
  void Move(PointerEventData& data, const input::Touch& touch);
  void Release(PointerEventData data, bool ended);
  // Removes a finger's state, moved to its last position.
  PointerEventData Take(int pointerId, Vector2 position);
  PointerEventData* Find(int pointerId);
  static void Failed(const char* what, const Component& component, const std::exception& e);

  std::vector<Ref<Canvas>> canvases_;
  std::vector<PointerEventData> pointers_;
  // Reused every frame, so that touching allocates nothing once warm.
  std::vector<input::Touch> frameTouches_;
  mutable std::vector<const Canvas*> raycastOrder_;
  mutable std::vector<Node> nodes_;
  float dragThreshold_ = kDefaultDragThreshold;
};

template <class H>
GameObject* EventSystem::GetEventHandler(GameObject* object) {
  for (Transform* t = object != nullptr ? &object->GetTransform() : nullptr; t != nullptr;
       t = t->Parent()) {
    for (const auto& component : t->GetGameObject().Components()) {
      if (dynamic_cast<H*>(component.get()) != nullptr && component->IsActiveAndEnabled())
        return &t->GetGameObject();
    }
  }
  return nullptr;
}

template <class H, class Call>
bool EventSystem::Execute(GameObject* object, const char* what, Call&& call) {
  if (object == nullptr) return false;
  const Ref<GameObject> held(object);
  bool any = false;
  // By index: a handler may add components.
  for (std::size_t i = 0; held && i < object->Components().size(); ++i) {
    Component& component = *object->Components()[i];
    auto* handler = dynamic_cast<H*>(&component);
    if (handler == nullptr || !component.IsActiveAndEnabled()) continue;
    any = true;
    try {
      call(*handler);
    } catch (const std::exception& e) {
      Failed(what, component, e);
    }
  }
  return any;
}

}  // namespace engine::ui
