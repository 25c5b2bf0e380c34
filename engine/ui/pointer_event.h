#pragma once

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/trackable.h"
#include "engine/math/math.h"

namespace engine::ui {

// One finger as the interface sees it, from its press to its release. The event system keeps
// one per finger that is down and hands it to every pointer handler.
struct PointerEventData {
  int pointerId = 0;
  Vector2 position{0.0f};       // screen pixels, now
  Vector2 delta{0.0f};          // since the previous frame
  Vector2 pressPosition{0.0f};  // where it pressed
  float pressTime = 0.0f;       // game time of the press
  // The object under the finger now (the frontmost one that takes touches), or null.
  Ref<GameObject> currentObject;
  // The object that took the press (its down handler, or else its click handler).
  Ref<GameObject> pointerPress;
  // The object that takes the finger's drags, if any.
  Ref<GameObject> pointerDrag;
  bool dragging = false;
  // A click can still come of this press (it has not turned into another object's drag).
  bool eligibleForClick = false;
};

// What a component derives from to hear pointer events. The event system looks for the handler
// from the touched object up through its ancestors and calls the first enabled component that
// has it.
class PointerDownHandler : public virtual Trackable {
 public:
  virtual void OnPointerDown(const PointerEventData& data) = 0;
};
// Sent to the object that took the press, when that finger lifts (or is cancelled).
class PointerUpHandler : public virtual Trackable {
 public:
  virtual void OnPointerUp(const PointerEventData& data) = 0;
};
// Sent to the object that took the press when the finger lifts over that same object.
class PointerClickHandler : public virtual Trackable {
 public:
  virtual void OnPointerClick(const PointerEventData& data) = 0;
};
class BeginDragHandler : public virtual Trackable {
 public:
  virtual void OnBeginDrag(const PointerEventData& data) = 0;
};
class DragHandler : public virtual Trackable {
 public:
  virtual void OnDrag(const PointerEventData& data) = 0;
};
class EndDragHandler : public virtual Trackable {
 public:
  virtual void OnEndDrag(const PointerEventData& data) = 0;
};

}  // namespace engine::ui
