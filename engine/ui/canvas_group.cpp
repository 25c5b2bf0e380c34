#include "engine/ui/canvas_group.h"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"

namespace engine::ui {

void CanvasGroup::Describe(assets::TypeDescription<CanvasGroup>& d) {
  d.Field("alpha", &CanvasGroup::alpha_)
      .Field("interactable", &CanvasGroup::interactable_)
      .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts_)
      .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups_);
}

void CanvasGroup::SetAlpha(float alpha) {
  alpha_ = std::clamp(alpha, 0.0f, 1.0f);
}

void CanvasGroup::SetBlocksRaycasts(bool value) {
  blocksRaycasts_ = value;
  NoteLayoutChange();
}

void CanvasGroup::SetIgnoreParentGroups(bool value) {
  ignoreParentGroups_ = value;
  NoteLayoutChange();
}

CanvasGroup::Combined CanvasGroup::Combine(const Combined& parent) const {
  // A disabled group passes its parent's values through unchanged.
  if (!Enabled()) return parent;
  if (ignoreParentGroups_) return Combined{alpha_, interactable_, blocksRaycasts_};
  return Combined{parent.alpha * alpha_, parent.interactable && interactable_,
                  parent.blocksRaycasts && blocksRaycasts_};
}

CanvasGroup::Combined CanvasGroup::For(const GameObject& object) {
  // From the object up, until a group that ignores its parents or the root canvas.
  std::vector<const CanvasGroup*> chain;
  for (const Transform* t = &object.GetTransform(); t != nullptr; t = t->Parent()) {
    const GameObject& at = t->GetGameObject();
    if (const CanvasGroup* group = at.GetComponent<CanvasGroup>(); group && group->Enabled()) {
      chain.push_back(group);
      // The group is added before the stop, so its own values still count.
      if (group->ignoreParentGroups_) break;
    }
    // Checked after the group, so a group on the root canvas itself is included.
    if (const Canvas* canvas = at.GetComponent<Canvas>(); canvas && canvas->IsRootCanvas()) break;
  }
  Combined combined;
  // The chain was gathered from the inside out, so it is walked backwards; alphas of 0.5 and 0.5
  // end as 0.25.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    combined = (*it)->Combine(combined);
  return combined;
}

}  // namespace engine::ui
