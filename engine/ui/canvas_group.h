#pragma once

#include "engine/assets/describe.h"
#include "engine/core/component.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

// Settings shared by everything below an object: opacity, whether its widgets react
// (`Interactable`) and whether its graphics catch touches (`BlocksRaycasts`). Groups nest: the
// values that apply to an object combine every enabled group from it up to its canvas
// (opacities multiply, the switches must all be on), stopping after a group that ignores its
// parents.
class CanvasGroup final : public Component {
 public:
  static void Describe(assets::TypeDescription<CanvasGroup>& d);

  float Alpha() const noexcept { return alpha_; }
  // Clamped to [0, 1].
  void SetAlpha(float alpha);
  bool Interactable() const noexcept { return interactable_; }
  void SetInteractable(bool value) { interactable_ = value; }
  bool BlocksRaycasts() const noexcept { return blocksRaycasts_; }
  // This and `SetIgnoreParentGroups` count a layout change (see `World::LayoutVersion`): they
  // decide which graphics are touch targets.
  void SetBlocksRaycasts(bool value);
  bool IgnoreParentGroups() const noexcept { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool value);

  struct Combined {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
  };
  // What applies to `object` (see above).
  static Combined For(const GameObject& object);
  // The values below an object whose parent has `parent`.
  Combined Combine(const Combined& parent) const;

 private:
  float alpha_ = 1.0f;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace engine::ui
