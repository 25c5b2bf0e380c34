#include "engine/ui/event_system.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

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

EventSystem* EventSystem::Current(bool create) {
  World* world = World::Current();
  if (world == nullptr) return nullptr;
  if (auto* system = world->GetSystem<EventSystem>()) return system;
  return create ? &For(*world) : nullptr;
}

EventSystem& EventSystem::For(World& world) {
  if (auto* system = world.GetSystem<EventSystem>()) return *system;
  const input::InputSystem& input = input::InputSystem::For(world);
  return world.AddSystem(std::make_unique<EventSystem>(world, input));
}

void EventSystem::AddCanvas(Canvas& canvas) {
  RemoveCanvas(canvas);
  canvases_.emplace_back(canvas);
}

void EventSystem::RemoveCanvas(Canvas& canvas) {
  std::erase_if(canvases_, [&](const Ref<Canvas>& c) { return !c || c == &canvas; });
  targetsStale_ = true;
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

namespace {

bool IsNumber(const Rect& r) {
  return !std::isnan(r.min.x) && !std::isnan(r.min.y) && !std::isnan(r.max.x) &&
         !std::isnan(r.max.y);
}

// Holds no point, and its overlap with any rectangle holds none either.
Rect Nowhere() {
  const float inf = std::numeric_limits<float>::infinity();
  return Rect{Vector2(inf), Vector2(-inf)};
}

}  // namespace

void EventSystem::CollectBelow(GameObject& object, const RectTransform::Placement* outer,
                               CanvasGroup::Combined groups, const Rect* clip,
                               std::size_t& index) const {
  if (!object.ActiveInHierarchy()) return;
  const Node& node = NodeFor(object, index++);
  // The root canvas covers the screen; everything below is placed inside its parent.
  RectTransform::Placement placed;
  Rect screen;
  if (node.rect != nullptr) {
    placed = outer != nullptr ? node.rect->PlaceInside(*outer) : node.rect->Place();
    outer = &placed;
    screen = placed.ScreenRect();
  }
  if (node.group != nullptr) groups = node.group->Combine(groups);
  Rect clipped;
  if (node.mask != nullptr && node.mask->Enabled() && node.rect != nullptr) {
    // A mask that is not a number holds nothing, as a comparison with it never holds.
    clipped = !IsNumber(screen) ? Nowhere() : clip != nullptr ? clip->Intersect(screen) : screen;
    clip = &clipped;
  }
  // A graphic takes touches in its own object's rectangle.
  if (groups.blocksRaycasts && node.graphic != nullptr && node.rect != nullptr &&
      IsNumber(screen)) {
    auto takes = [](const Graphic& graphic) {
      return graphic.Enabled() && graphic.RaycastTarget();
    };
    bool taken = takes(*node.graphic);
    for (std::size_t c = 0; !taken && node.moreGraphics && c < object.Components().size(); ++c) {
      const auto* graphic = dynamic_cast<const Graphic*>(object.Components()[c].get());
      taken = graphic != nullptr && takes(*graphic);
    }
    const Rect area = clip != nullptr ? clip->Intersect(screen) : screen;
    // One that no point reaches is left out.
    if (taken && area.min.x <= area.max.x && area.min.y <= area.max.y) {
      targetAreas_.push_back(area);
      targetObjects_.emplace_back(object);
    }
  }
  for (Transform* child : object.GetTransform().Children())
    CollectBelow(child->GetGameObject(), outer, groups, clip, index);
}

void EventSystem::UpdateTargets() const {
  const std::uint64_t version = world_->LayoutVersion();
  const Vector2 screen = input_->ScreenSize();
  if (!targetsStale_ && version == targetsLayoutVersion_ && screen == targetsScreenSize_) return;
  targetAreas_.clear();
  targetObjects_.clear();
  std::size_t index = 0;
  for (const Canvas* canvas : DrawOrder())
    CollectBelow(canvas->GetGameObject(), nullptr, {}, nullptr, index);
  // The version was read before the walk: should anything count a change while it runs, the next
  // hit test walks again.
  targetsStale_ = false;
  targetsLayoutVersion_ = version;
  targetsScreenSize_ = screen;
}

const std::vector<const Canvas*>& EventSystem::DrawOrder() const {
  // By sorting order, canvases of equal order as they were enabled (a stable insertion: there are
  // few, and a sort would take a buffer from the heap).
  std::vector<const Canvas*>& order = raycastOrder_;
  order.clear();
  for (const Ref<Canvas>& ref : canvases_) {
    const Canvas* canvas = ref.Get();
    if (canvas == nullptr || !canvas->IsActiveAndEnabled()) continue;
    auto at = order.end();
    while (at != order.begin() && canvas->SortingOrder() < (*(at - 1))->SortingOrder())
      --at;
    order.insert(at, canvas);
  }
  return order;
}

GameObject* EventSystem::Raycast(Vector2 screenPoint) const {
  UpdateTargets();
  for (std::size_t i = targetAreas_.size(); i-- > 0;) {
    if (!targetAreas_[i].Contains(screenPoint)) continue;
    if (GameObject* object = targetObjects_[i].Get()) return object;
  }
  return nullptr;
}

const std::vector<EventSystem::Handlers>& EventSystem::HandlersOf(GameObject& object) {
  static_assert(kHandlerSlots == 64, "the slot is the hash's top six bits");
  const auto address = reinterpret_cast<std::uintptr_t>(&object);
  HandlerEntry& entry = handlerSlots_[(address >> 4) * 0x9E3779B97F4A7C15ull >> 58];
  if (entry.object.Get() == &object && entry.componentsVersion == object.ComponentsVersion())
    return entry.components;
  entry.object = Ref<GameObject>(object);
  entry.componentsVersion = object.ComponentsVersion();
  entry.components.clear();
  for (const auto& owned : object.Components()) {
    Component* c = owned.get();
    entry.components.push_back(
        Handlers{c, dynamic_cast<PointerDownHandler*>(c), dynamic_cast<PointerUpHandler*>(c),
                 dynamic_cast<PointerClickHandler*>(c), dynamic_cast<BeginDragHandler*>(c),
                 dynamic_cast<DragHandler*>(c), dynamic_cast<EndDragHandler*>(c)});
  }
  return entry.components;
}

namespace {

template <class H, class Handlers>
H* Pick(const Handlers& h) {
  if constexpr (std::is_same_v<H, PointerDownHandler>) {
    return h.down;
  } else if constexpr (std::is_same_v<H, PointerUpHandler>) {
    return h.up;
  } else if constexpr (std::is_same_v<H, PointerClickHandler>) {
    return h.click;
  } else if constexpr (std::is_same_v<H, BeginDragHandler>) {
    return h.beginDrag;
  } else if constexpr (std::is_same_v<H, DragHandler>) {
    return h.drag;
  } else {
    static_assert(std::is_same_v<H, EndDragHandler>, "not a pointer interface");
    return h.endDrag;
  }
}

}  // namespace

template <class H>
GameObject* EventSystem::HandlerFrom(GameObject* object) {
  for (Transform* t = object != nullptr ? &object->GetTransform() : nullptr; t != nullptr;
       t = t->Parent()) {
    GameObject& at = t->GetGameObject();
    for (const Handlers& h : HandlersOf(at)) {
      if (Pick<H>(h) != nullptr && h.component->IsActiveAndEnabled()) return &at;
    }
  }
  return nullptr;
}

template <class H, class Call>
void EventSystem::Send(GameObject* object, const char* what, Call&& call) {
  if (object == nullptr) return;
  const Ref<GameObject> held(object);
  // By index, looked up again after every call: a handler may add components.
  for (std::size_t i = 0; held && i < object->Components().size(); ++i) {
    const Handlers h = HandlersOf(*object)[i];
    H* handler = Pick<H>(h);
    if (handler == nullptr || !h.component->IsActiveAndEnabled()) continue;
    try {
      call(*handler);
    } catch (const std::exception& e) {
      Failed(what, *h.component, e);
    }
  }
}

bool EventSystem::IsPressing(const GameObject& object) const {
  return std::any_of(pointers_.begin(), pointers_.end(), [&](const PointerEventData& p) {
    return p.pointerPress.Get() == &object && p.eligibleForClick;
  });
}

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

void EventSystem::Failed(const char* what, const Component& component, const std::exception& e) {
  Log::Error(std::string("EventSystem:: ") + what + " of " + TypeName(typeid(component)) +
             " on \"" + component.GetGameObject().Path() + "\" failed: " + e.what() +
             "; the touch goes on.");
}

void EventSystem::BeginFrame() {
  // A copy: handlers may feed the input system.
  frameTouches_.assign(input_->Touches().begin(), input_->Touches().end());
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
  GameObject* down = HandlerFrom<PointerDownHandler>(over);
  GameObject* pressed = down != nullptr ? down : HandlerFrom<PointerClickHandler>(over);
  data.pointerPress = pressed;
  data.pointerDrag = HandlerFrom<DragHandler>(over);
  pointers_.push_back(data);
  Send<PointerDownHandler>(down, "OnPointerDown",
                           [&](PointerDownHandler& h) { h.OnPointerDown(data); });
}

void EventSystem::Move(PointerEventData& stored, const input::Touch& touch) {
  stored.delta = touch.position - stored.position;
  stored.position = touch.position;
  stored.currentObject = Raycast(touch.position);
  // Handlers get a copy: they may press or release other fingers, which moves the stored ones.
  const int id = stored.pointerId;
  if (stored.pointerDrag && !stored.dragging &&
      glm::length(stored.position - stored.pressPosition) >= dragThreshold_) {
    stored.dragging = true;
    stored.eligibleForClick = false;
    const PointerEventData data = stored;
    Send<BeginDragHandler>(data.pointerDrag.Get(), "OnBeginDrag",
                           [&](BeginDragHandler& h) { h.OnBeginDrag(data); });
    if (PointerEventData* now = Find(id); now != nullptr && now->pointerPress != now->pointerDrag) {
      const Ref<GameObject> press = now->pointerPress;
      now->pointerPress = nullptr;
      Send<PointerUpHandler>(press.Get(), "OnPointerUp",
                             [&](PointerUpHandler& h) { h.OnPointerUp(data); });
    }
  }
  const PointerEventData* now = Find(id);
  if (now != nullptr && now->dragging && now->delta != Vector2(0.0f)) {
    const PointerEventData data = *now;
    Send<DragHandler>(data.pointerDrag.Get(), "OnDrag", [&](DragHandler& h) { h.OnDrag(data); });
  }
}

void EventSystem::Release(PointerEventData data, bool ended) {
  data.currentObject = Raycast(data.position);
  Send<PointerUpHandler>(data.pointerPress.Get(), "OnPointerUp",
                         [&](PointerUpHandler& h) { h.OnPointerUp(data); });
  GameObject* clickHandler = HandlerFrom<PointerClickHandler>(data.currentObject.Get());
  if (ended && data.eligibleForClick && data.pointerPress && data.pointerPress == clickHandler) {
    Send<PointerClickHandler>(clickHandler, "OnPointerClick",
                              [&](PointerClickHandler& h) { h.OnPointerClick(data); });
  }
  if (data.dragging) {
    Send<EndDragHandler>(data.pointerDrag.Get(), "OnEndDrag",
                         [&](EndDragHandler& h) { h.OnEndDrag(data); });
  }
}

}  // namespace engine::ui
