#pragma once

#include <optional>
#include <span>

#include "engine/assets/describe.h"
#include "engine/core/component.h"
#include "engine/math/math.h"

namespace engine::ui {

// How a canvas is shown. Both lie flat on the screen and are laid out in screen pixels; a
// camera canvas is drawn at its camera's depth by the window, which changes nothing for layout
// or touches.
enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

// The root of a tree of interface objects. A canvas with no canvas above it covers the screen:
// its rectangle is the screen divided by its scale factor, and its content is scaled back up.
// The scale factor is `ScaleFactor` as authored, or, with a reference resolution, the screen's
// size against that resolution (width and height blended by `MatchWidthOrHeight`, 0 width, 1
// height, in log space), so that a layout made for one screen fits others.
//
// Root canvases take touches while enabled; a higher `SortingOrder` is in front, and canvases
// of one order are in front of those enabled before them. A canvas inside another is laid out
// and drawn as part of its parent.
class Canvas final : public Component {
 public:
  static void Describe(assets::TypeDescription<Canvas>& d);

  RenderMode GetRenderMode() const noexcept { return renderMode_; }
  void SetRenderMode(RenderMode mode) { renderMode_ = mode; }
  // The setters below count a layout change (see `World::LayoutVersion`): they order or scale
  // the touch targets.
  int SortingOrder() const noexcept { return sortingOrder_; }
  void SetSortingOrder(int order);
  void SetScaleFactor(float factor);
  const std::optional<Vector2>& ReferenceResolution() const noexcept {
    return referenceResolution_;
  }
  void SetReferenceResolution(std::optional<Vector2> resolution);
  void SetMatchWidthOrHeight(float match);

  // The factor in use now (see above); always positive.
  float ScaleFactor() const;
  bool IsRootCanvas() const;
  // The root canvas this object belongs to, or null.
  static Canvas* RootOf(const GameObject& object);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
  int sortingOrder_ = 0;
  float scaleFactor_ = 1.0f;
  std::optional<Vector2> referenceResolution_;
  float match_ = 0.5f;
};

}  // namespace engine::ui

template <>
struct engine::assets::EnumNames<engine::ui::RenderMode> {
  static constexpr EnumEntry<engine::ui::RenderMode> kEntries[] = {
      {"ScreenSpaceOverlay", engine::ui::RenderMode::ScreenSpaceOverlay},
      {"ScreenSpaceCamera", engine::ui::RenderMode::ScreenSpaceCamera}};
  static std::span<const EnumEntry<engine::ui::RenderMode>> Entries() { return kEntries; }
};
