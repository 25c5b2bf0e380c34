/*
 * Gives UI tests a world with a screen, a canvas and an input system, plus components that record
 * what they hear. A test builds rectangles with Box or Widget, attaches a recorder with Probe or
 * Dragger, feeds touches through Input and steps time with Frames. All recorders of a test share
 * one journal, so it also shows the order of events between objects.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/rect_transform.h"

namespace testing_support {

// Writes the presses, releases and clicks it hears into a journal, as "<name>.<event>".
class PointerProbe : public engine::Component,
                     public engine::ui::PointerDownHandler,
                     public engine::ui::PointerUpHandler,
                     public engine::ui::PointerClickHandler {
 public:
  // Keeps a pointer to the journal, which must therefore outlive every event the probe hears. The
  // name is a copy, so renaming the object later does not change the entries.
  PointerProbe(std::vector<std::string>& journal, std::string name)
      : journal_(&journal), name_(std::move(name)) {}

  void OnPointerDown(const engine::ui::PointerEventData&) override { Note("down"); }
  void OnPointerUp(const engine::ui::PointerEventData&) override { Note("up"); }
  void OnPointerClick(const engine::ui::PointerEventData&) override { Note("click"); }

 protected:
  // Protected rather than private because DragProbe writes its own events through it.
  void Note(const char* what) { journal_->push_back(name_ + "." + what); }

 private:
  std::vector<std::string>* journal_;
  std::string name_;
};

// The same, and its drags.
class DragProbe : public PointerProbe,
                  public engine::ui::BeginDragHandler,
                  public engine::ui::DragHandler,
                  public engine::ui::EndDragHandler {
 public:
  using PointerProbe::PointerProbe;
  // A DragProbe also hears down, up and click through its base, so an object needs only one of the
  // two probes. With both, its presses would be noted twice.
  void OnBeginDrag(const engine::ui::PointerEventData&) override { Note("begin"); }
  void OnDrag(const engine::ui::PointerEventData&) override { Note("drag"); }
  void OnEndDrag(const engine::ui::PointerEventData&) override { Note("end"); }
};

// A world with a 1000 x 2000 screen and one overlay canvas at scale 1.
class UiFixture : public ::testing::Test {
 protected:
  UiFixture() {
    // With this screen and a scale of 1, one layout unit is one pixel, so tests can use the same
    // numbers for boxes and touches.
    engine::input::InputSystem::For(world).SetScreenSize({1000.0f, 2000.0f});
    canvasObject.AddComponent<engine::ui::RectTransform>();
    canvas = &canvasObject.AddComponent<engine::ui::Canvas>();
  }

  // A rectangle under `parent` (the canvas by default), placed by its lower-left corner and
  // size with both anchors at the parent's lower-left corner.
  engine::ui::RectTransform& Box(const char* name, engine::Vector2 corner, engine::Vector2 size,
                                 engine::GameObject* parent = nullptr) {
    engine::GameObject& object = world.MainScene().CreateObject(
        name, &(parent != nullptr ? parent : &canvasObject)->GetTransform());
    auto& rect = object.AddComponent<engine::ui::RectTransform>();
    // With both anchors on one point the parent's size has no influence, so the size delta is the
    // size itself. With the pivot at the corner too, the anchored position is that corner: {200,
    // 0} with size {100, 100} covers x 200 to 300.
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({0.0f, 0.0f});
    rect.SetPivot({0.0f, 0.0f});
    rect.SetAnchoredPosition(corner);
    rect.SetSizeDelta(size);
    return rect;
  }
  // The same with an image that catches touches.
  engine::GameObject& Widget(const char* name, engine::Vector2 corner, engine::Vector2 size,
                             engine::GameObject* parent = nullptr) {
    engine::GameObject& object = Box(name, corner, size, parent).GetGameObject();
    // The image is what makes the rectangle a raycast target. A plain Box takes up space but lets
    // touches through.
    object.AddComponent<engine::ui::Image>();
    return object;
  }
  PointerProbe& Probe(engine::GameObject& object) {
    return object.AddComponent<PointerProbe>(journal, object.Name());
  }
  DragProbe& Dragger(engine::GameObject& object) {
    return object.AddComponent<DragProbe>(journal, object.Name());
  }
  // Touch scripts advance with these steps, so the count decides how far a script gets.
  void Frames(int count = 1) {
    for (int i = 0; i < count; ++i)
      world.Step(1.0f / 60.0f);
  }
  engine::input::InputSystem& Input() { return engine::input::InputSystem::For(world); }

  // Must be declared before canvasObject: members are initialised in the order of declaration, and
  // that one creates its object in this world.
  engine::World world;
  engine::GameObject& canvasObject = world.MainScene().CreateObject("Canvas");
  engine::ui::Canvas* canvas = nullptr;
  std::vector<std::string> journal;
};

}  // namespace testing_support
