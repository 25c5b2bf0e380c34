#pragma once

#include <vector>

#include "engine/assets/describe.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/color.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/level/data/location_order_config.h"

namespace UI {

// The lobby's bar of the current location's levels: one cell per level, coloured complete,
// current or next; the icons of this location and the next; a hand over the cell where the next
// pair of hands unlocks and a checkmark over the one where the last pair did. It revises itself
// when enabled and whenever a level starts loading while it is in the scene.
//
// Markers index `_cells`: one that falls past the cells (content with fewer cells than the
// location has levels; the validator reports it) is hidden and reported once.
class LocationBarUI final : public engine::Component {
 public:
  static void Describe(engine::assets::TypeDescription<LocationBarUI>& d);

  // Cells needed for `order`: as many as its largest location has levels.
  static int CellsNeeded(const Data::Levels::LocationOrderConfig& order);

  void ReviseState();

  const Data::Levels::LocationOrderConfig* _locationOrder = nullptr;
  engine::Ref<engine::ui::Image> _currentLocationIcon;
  engine::Ref<engine::ui::Image> _nextLocationIcon;
  engine::Ref<engine::ui::Image> _checkmark;
  engine::Ref<engine::ui::Image> _handIcon;
  engine::Ref<engine::ui::RectTransform> _cellsParent;
  std::vector<engine::Ref<engine::ui::Image>> _cells;
  engine::Color _completeColor{0.0f, 1.0f, 0.0f, 1.0f};
  engine::Color _currentColor{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
  engine::Color _nextColor{1.0f, 1.0f, 1.0f, 1.0f};

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  engine::Routine PlaceHandIcon(int levelIndex, int levelsCount);
  engine::Routine PlaceCheckmark(int levelIndex);
  // Shows `marker` over cell `k`, or hides it when there is no such cell.
  void PlaceMarker(engine::ui::Image* marker, int k, const char* what);
  static void Show(engine::ui::Image* image, bool shown);

  engine::RoutineHandle _handRoutine;
  engine::RoutineHandle _checkmarkRoutine;
  bool _missingCellReported = false;
  bool _missingOrderReported = false;
};

}  // namespace UI
