#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/type_name.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

EventSystem::~EventSystem() {
  ReleaseHandles();
}

// With `create` false this is a pure lookup, for callers such as the draw collector that must not
// add a system to the world.
EventSystem* EventSystem::Current(bool create) {
  World* world = World::Current();
  if (world == nullptr) return nullptr;
  if (auto* system = world->GetSystem<EventSystem>()) return system;
  return create ? &For(*world) : nullptr;
}

EventSystem& EventSystem::For(World& world) {
  if (auto* system = world.GetSystem<EventSystem>()) return *system;
  // Called for its side effect: the input system has to be in the world before this one is added.
  input::InputSystem::For(world);
  return world.AddSystem(std::make_unique<EventSystem>());
}

void EventSystem::AddCanvas(Canvas& canvas) {
  // Removing first keeps a canvas from being listed twice and moves one that is enabled again to
  // the end, which decides its place among canvases of equal order.
  RemoveCanvas(canvas);
  canvases_.emplace_back(canvas);
}

void EventSystem::RemoveCanvas(Canvas& canvas) {
  // Also sweeps out references whose canvas is gone.
  std::erase_if(canvases_, [&](const Ref<Canvas>& c) { return !c || c == &canvas; });
}

const EventSystem::Node& EventSystem::NodeFor(GameObject& object, std::size_t index) const {
  if (index < nodes_.size()) {
    const Node& node = nodes_[index];
    if (node.object.Get() == &object && node.componentsVersion == object.ComponentsVersion())
      return node;
  } else {
    nodes_.resize(index + 1);
  }
  Node& node = nodes_[index];
  node = Node{Ref<GameObject>(object), object.ComponentsVersion()};
  node.rect = object.GetComponent<RectTransform>();
  node.group = object.GetComponent<CanvasGroup>();
  node.mask = object.GetComponent<RectMask>();
  for (const auto& component : object.Components()) {
    const auto* graphic = dynamic_cast<const Graphic*>(component.get());
    if (graphic == nullptr) continue;
    if (node.graphic == nullptr) {
      node.graphic = graphic;
    } else {
      node.moreGraphics = true;
    }
  }
  return node;
}

void EventSystem::RaycastBelow(GameObject& object, const RectTransform::Placement* outer,
                               Vector2 point, CanvasGroup::Combined groups, const Rect* clip,
                               GameObject*& hit, std::size_t& index) const {
  if (!object.ActiveInHierarchy()) return;
  const Node& node = NodeFor(object, index++);
  // The root canvas covers the screen; everything below is placed inside its parent.
  RectTransform::Placement placed;
  if (node.rect != nullptr) {
    placed = outer != nullptr ? node.rect->PlaceInside(*outer) : node.rect->Place();
    outer = &placed;
  }
  if (node.group != nullptr) groups = node.group->Combine(groups);
  Rect clipped;
  if (node.mask != nullptr && node.mask->Enabled() && node.rect != nullptr) {
    clipped = clip != nullptr ? clip->Intersect(placed.ScreenRect()) : placed.ScreenRect();
    clip = &clipped;
  }
  const bool inClip = clip == nullptr || clip->Contains(point);
  // A graphic takes touches in its own object's rectangle.
  if (groups.blocksRaycasts && inClip && node.graphic != nullptr && node.rect != nullptr &&
      placed.ScreenRect().Contains(point)) {
    auto takes = [](const Graphic& graphic) {
      return graphic.Enabled() && graphic.RaycastTarget();
    };
    bool taken = takes(*node.graphic);
    for (std::size_t c = 0; !taken && node.moreGraphics && c < object.Components().size(); ++c) {
      const auto* graphic = dynamic_cast<const Graphic*>(object.Components()[c].get());
      taken = graphic != nullptr && takes(*graphic);
    }
    if (taken) hit = &object;
  }
  for (Transform* child : object.GetTransform().Children())
    RaycastBelow(child->GetGameObject(), outer, point, groups, clip, hit, index);
}

const std::vector<const Canvas*>& EventSystem::DrawOrder() const {
  // By sorting order, canvases of equal order as they were enabled (a stable insertion: there are
  // few, and a sort would take a buffer from the heap).
  std::vector<const Canvas*>& order = raycastOrder_;
  // The buffer is shared with Raycast, so a caller must not raycast while walking the returned
  // list.
  order.clear();
  for (const Ref<Canvas>& ref : canvases_) {
    const Canvas* canvas = ref.Get();
    if (canvas == nullptr || !canvas->IsActiveAndEnabled()) continue;
    auto at = order.end();
    // The strict comparison stops behind equal orders: canvases enabled with orders 0, 5, 0 come
    // out as first, third, second.
    while (at != order.begin() && canvas->SortingOrder() < (*(at - 1))->SortingOrder())
      --at;
    order.insert(at, canvas);
  }
  return order;
}

GameObject* EventSystem::Raycast(Vector2 screenPoint) const {
  GameObject* hit = nullptr;
  std::size_t index = 0;
  for (const Canvas* canvas : DrawOrder())
    RaycastBelow(canvas->GetGameObject(), nullptr, screenPoint, {}, nullptr, hit, index);
  return hit;
}

bool EventSystem::IsPressing(const GameObject& object) const {
  return std::any_of(pointers_.begin(), pointers_.end(), [&](const PointerEventData& p) {
    // Beginning a drag clears eligibility, so a dragged object stops counting as pressed even
    // while it is still the press object.
    return p.pointerPress.Get() == &object && p.eligibleForClick;
  });
}

// The result points into `pointers_` and is valid until a finger is added or removed.
const PointerEventData* EventSystem::Pointer(int pointerId) const {
  for (const PointerEventData& data : pointers_) {
    if (data.pointerId == pointerId) return &data;
  }
  return nullptr;
}

PointerEventData* EventSystem::Find(int pointerId) {
  for (PointerEventData& data : pointers_) {
    if (data.pointerId == pointerId) return &data;
  }
  return nullptr;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  const PointerEventData* data = Pointer(pointerId);
  return data != nullptr && data->currentObject;
}

// Returns normally, so Execute carries on with the object's next component. Exceptions not derived
// from std::exception never get here and leave Execute.
void EventSystem::Failed(const char* what, const Component& component, const std::exception& e) {
  Log::Error(std::string("EventSystem:: ") + what + " of " + TypeName(typeid(component)) +
             " on \"" + component.GetGameObject().Path() + "\" failed: " + e.what() +
             "; the touch goes on.");
}

void EventSystem::BeginFrame() {
  const input::InputSystem* input = input::InputSystem::Current();
  if (input == nullptr) return;
  // A copy: handlers may feed the input system.
  frameTouches_.assign(input->Touches().begin(), input->Touches().end());
  for (const input::Touch& touch : frameTouches_) {
    PointerEventData* data = Find(touch.fingerId);
    switch (touch.phase) {
      case input::TouchPhase::Began:
        // A finger whose lift was never seen: its old press ends as cancelled.
        if (data != nullptr) Release(Take(touch.fingerId, data->position), false);
        Press(touch);
        break;
      case input::TouchPhase::Moved:
      case input::TouchPhase::Stationary:
        if (data != nullptr) Move(*data, touch);
        break;
      case input::TouchPhase::Ended:
      case input::TouchPhase::Canceled:
        if (data != nullptr) {
          Release(Take(touch.fingerId, touch.position), touch.phase == input::TouchPhase::Ended);
        }
        break;
    }
  }
  // By index from the back: releasing removes the finger's state.
  for (std::size_t i = pointers_.size(); i-- > 0;) {
    if (i >= pointers_.size()) continue;
    const int id = pointers_[i].pointerId;
    const bool touching = std::any_of(frameTouches_.begin(), frameTouches_.end(),
                                      [id](const input::Touch& t) { return t.fingerId == id; });
    if (!touching) Release(Take(id, pointers_[i].position), false);
  }
}

// The finger must have a record, as the result of Find is used unchecked. `position` is passed by
// value, so it may come from the very record being erased.
PointerEventData EventSystem::Take(int pointerId, Vector2 position) {
  PointerEventData taken = *Find(pointerId);
  taken.delta = position - taken.position;
  taken.position = position;
  std::erase_if(pointers_, [&](const PointerEventData& p) { return p.pointerId == pointerId; });
  return taken;
}

void EventSystem::Press(const input::Touch& touch) {
  PointerEventData data;
  data.pointerId = touch.fingerId;
  data.position = touch.position;
  data.pressPosition = touch.position;
  data.pressTime = Time::GameTime();
  data.eligibleForClick = true;
  GameObject* over = Raycast(touch.position);
  data.currentObject = over;
  GameObject* pressed = GetEventHandler<PointerDownHandler>(over);
  // The fallback lets an object with just a click handler become the press object, which Release
  // needs for a click.
  if (pressed == nullptr) pressed = GetEventHandler<PointerClickHandler>(over);
  data.pointerPress = pressed;
  data.pointerDrag = GetEventHandler<DragHandler>(over);
  // Stored before the handler runs, so that IsPressing and Pointer already know the finger inside
  // OnPointerDown. The handler is given the local copy, which survives a reallocation of
  // `pointers_`.
  pointers_.push_back(data);
  Execute<PointerDownHandler>(GetEventHandler<PointerDownHandler>(over), "OnPointerDown",
                              [&](PointerDownHandler& h) { h.OnPointerDown(data); });
}

// `stored` may be used up to the first Execute; from there on the record is reached through Find.
void EventSystem::Move(PointerEventData& stored, const input::Touch& touch) {
  stored.delta = touch.position - stored.position;
  stored.position = touch.position;
  stored.currentObject = Raycast(touch.position);
  // Handlers get a copy: they may press or release other fingers, which moves the stored ones.
  const int id = stored.pointerId;
  // Distance is measured from the press, not from the last frame: with a threshold of 10, a press
  // at (100, 100) starts dragging at (106, 108), since 6 and 8 give a length of 10.
  if (stored.pointerDrag && !stored.dragging &&
      glm::length(stored.position - stored.pressPosition) >= dragThreshold_) {
    stored.dragging = true;
    stored.eligibleForClick = false;
    const PointerEventData data = stored;
    Execute<BeginDragHandler>(data.pointerDrag.Get(), "OnBeginDrag",
                              [&](BeginDragHandler& h) { h.OnBeginDrag(data); });
    if (PointerEventData* now = Find(id); now != nullptr && now->pointerPress != now->pointerDrag) {
      const Ref<GameObject> press = now->pointerPress;
      // Cleared before the call, so Release finds no press object and sends no second OnPointerUp.
      now->pointerPress = nullptr;
      Execute<PointerUpHandler>(press.Get(), "OnPointerUp",
                                [&](PointerUpHandler& h) { h.OnPointerUp(data); });
    }
  }
  // OnBeginDrag or OnPointerUp may have released the finger. If not, OnDrag follows in the same
  // frame as OnBeginDrag, and a finger at rest sends none.
  const PointerEventData* now = Find(id);
  if (now != nullptr && now->dragging && now->delta != Vector2(0.0f)) {
    const PointerEventData data = *now;
    Execute<DragHandler>(data.pointerDrag.Get(), "OnDrag", [&](DragHandler& h) { h.OnDrag(data); });
  }
}

void EventSystem::Release(PointerEventData data, bool ended) {
  data.currentObject = Raycast(data.position);
  Execute<PointerUpHandler>(data.pointerPress.Get(), "OnPointerUp",
                            [&](PointerUpHandler& h) { h.OnPointerUp(data); });
  // Looked up after OnPointerUp has run, so changes made there, such as disabling the click
  // component, count.
  GameObject* clickHandler = GetEventHandler<PointerClickHandler>(data.currentObject.Get());
  // The null test matters: with no press object and no click handler, both sides of the comparison
  // would be null and equal.
  if (ended && data.eligibleForClick && data.pointerPress && data.pointerPress == clickHandler) {
    Execute<PointerClickHandler>(clickHandler, "OnPointerClick",
                                 [&](PointerClickHandler& h) { h.OnPointerClick(data); });
  }
  if (data.dragging) {
    Execute<EndDragHandler>(data.pointerDrag.Get(), "OnEndDrag",
                            [&](EndDragHandler& h) { h.OnEndDrag(data); });
  }
}

}  // namespace engine::ui
