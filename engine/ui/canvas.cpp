#include "engine/ui/canvas.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/input/input_system.h"
#include "engine/ui/event_system.h"

namespace engine::ui {

void Canvas::Describe(assets::TypeDescription<Canvas>& d) {
  d.Field("renderMode", &Canvas::renderMode_)
      .Field("sortingOrder", &Canvas::sortingOrder_)
      .Field("scaleFactor", &Canvas::scaleFactor_)
      .Field("referenceResolution", &Canvas::referenceResolution_)
      .Field("matchWidthOrHeight", &Canvas::match_);
}

void Canvas::SetScaleFactor(float factor) {
  if (!(factor > 0.0f)) {
    Log::Warning("Canvas:: (" + GetGameObject().Name() + ") A scale factor of " +
                 std::to_string(factor) + " is refused; it stays " + std::to_string(scaleFactor_) +
                 ".");
    return;
  }
  scaleFactor_ = factor;
  NoteLayoutChange();
}

void Canvas::SetSortingOrder(int order) {
  sortingOrder_ = order;
  NoteLayoutChange();
}

void Canvas::SetReferenceResolution(std::optional<Vector2> resolution) {
  referenceResolution_ = resolution;
  NoteLayoutChange();
}

void Canvas::SetMatchWidthOrHeight(float match) {
  match_ = match;
  NoteLayoutChange();
}

float Canvas::ScaleFactor() const {
  // The authored factor can come from scene data without passing SetScaleFactor, so a value that
  // is not positive falls back to 1.
  if (!referenceResolution_ || !(referenceResolution_->x > 0.0f && referenceResolution_->y > 0.0f))
    return scaleFactor_ > 0.0f ? scaleFactor_ : 1.0f;
  const input::InputSystem* input = input::InputSystem::Current();
  const Vector2 screen =
      input != nullptr ? input->ScreenSize() : input::InputSystem::kDefaultScreenSize;
  // Blending logarithms treats doubling and halving evenly: a width ratio of 2 and a height ratio
  // of 0.5 at match 0.5 give 2^0 = 1, where a plain average would give 1.25.
  const float byWidth = std::log2(screen.x / referenceResolution_->x);
  const float byHeight = std::log2(screen.y / referenceResolution_->y);
  const float match = std::clamp(match_, 0.0f, 1.0f);
  return std::exp2(byWidth + (byHeight - byWidth) * match);
}

bool Canvas::IsRootCanvas() const {
  const Transform* parent = GetTransform().Parent();
  // The search starts at the parent, or the canvas would find itself.
  return parent == nullptr || parent->GetGameObject().GetComponentInParent<Canvas>() == nullptr;
}

Canvas* Canvas::RootOf(const GameObject& object) {
  Canvas* root = nullptr;
  for (const Transform* t = &object.GetTransform(); t != nullptr; t = t->Parent()) {
    // Keeps overwriting on the way up, so the outermost canvas wins.
    if (Canvas* canvas = t->GetGameObject().GetComponent<Canvas>()) root = canvas;
  }
  return root;
}

void Canvas::OnEnable() {
  if (!IsRootCanvas()) return;
  if (EventSystem* events = EventSystem::Current()) events->AddCanvas(*this);
}

void Canvas::OnDisable() {
  // Does not ask IsRootCanvas, whose answer may have changed since OnEnable if the object was
  // moved to another parent.
  if (EventSystem* events = EventSystem::Current(false)) events->RemoveCanvas(*this);
}

}  // namespace engine::ui
