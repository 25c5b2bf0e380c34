#include "game/ui/widgets/location_bar_ui.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/wait.h"
#include "game/core/hub/hub.h"
#include "game/features/features_manager.h"
#include "game/level/data/location_config.h"
#include "game/progression/player_profile.h"

namespace UI {

using Profile::PlayerProfile;

void LocationBarUI::Describe(engine::assets::TypeDescription<LocationBarUI>& d) {
  d.Field("_locationOrder", &LocationBarUI::_locationOrder)
      .Field("_currentLocationIcon", &LocationBarUI::_currentLocationIcon)
      .Field("_nextLocationIcon", &LocationBarUI::_nextLocationIcon)
      .Field("_checkmark", &LocationBarUI::_checkmark)
      .Field("_handIcon", &LocationBarUI::_handIcon)
      .Field("_cellsParent", &LocationBarUI::_cellsParent)
      .Field("_cells", &LocationBarUI::_cells)
      .Field("_completeColor", &LocationBarUI::_completeColor)
      .Field("_currentColor", &LocationBarUI::_currentColor)
      .Field("_nextColor", &LocationBarUI::_nextColor);
}

int LocationBarUI::CellsNeeded(const Data::Levels::LocationOrderConfig& order) {
  int needed = 0;
  for (const Data::Levels::LocationConfig* location : order.Locations()) {
    if (location != nullptr) needed = std::max(needed, location->LevelsCount());
  }
  return needed;
}

void LocationBarUI::Awake() {
  BindToLifetime(Data::Hub::LevelGenerationStarted.Subscribe([this](const auto&) {
    if (GetGameObject().ActiveInHierarchy()) ReviseState();
  }));
}

void LocationBarUI::OnEnable() {
  ReviseState();
}

void LocationBarUI::ReviseState() {
  const int count = _locationOrder != nullptr ? _locationOrder->LocationsCount() : 0;
  const int actual = PlayerProfile::ActualLocationIndex();
  const Data::Levels::LocationConfig* current =
      count > 0 ? _locationOrder->GetLocation(std::clamp(actual, 0, count - 1)) : nullptr;
  if (current == nullptr) {
    if (!_missingOrderReported) {
      _missingOrderReported = true;
      engine::Log::Warning("LocationBarUI:: \"" + GetGameObject().Path() +
                           "\" has no location at index " + std::to_string(actual) +
                           " of its location order; the bar stays as it is.");
    }
    return;
  }
  const Data::Levels::LocationConfig* next =
      _locationOrder->GetLocation(actual + 1 < count ? actual + 1 : 0);
  if (engine::ui::Image* icon = _currentLocationIcon.Get()) icon->SetSprite(current->Icon());
  if (engine::ui::Image* icon = _nextLocationIcon.Get())
    icon->SetSprite(next != nullptr ? next->Icon() : nullptr);

  const int levels = current->LevelsCount();
  const int levelIndex = PlayerProfile::LocationLevelIndex();
  for (std::size_t i = 0; i < _cells.size(); ++i) {
    engine::ui::Image* cell = _cells[i].Get();
    if (cell == nullptr) continue;
    const int index = static_cast<int>(i);
    cell->GetGameObject().SetActive(index < levels);
    cell->SetColor(index < levelIndex    ? _completeColor
                   : index == levelIndex ? _currentColor
                                         : _nextColor);
  }
  engine::ui::Image* first = _cells.empty() ? nullptr : _cells.front().Get();
  engine::ui::RectTransform* row = _cellsParent.Get();
  if (first != nullptr && row != nullptr && first->Rect() != nullptr) {
    row->SetSizeDelta({first->Rect()->Size().x * static_cast<float>(levels), row->SizeDelta().y});
  }

  StopRoutine(_handRoutine);
  StopRoutine(_checkmarkRoutine);
  _handRoutine = StartRoutine(PlaceHandIcon(levelIndex, levels));
  _checkmarkRoutine = StartRoutine(PlaceCheckmark(levelIndex));
}

engine::Routine LocationBarUI::PlaceHandIcon(int levelIndex, int levelsCount) {
  const Features::FeaturesManager* features = Features::FeaturesManager::Instance();
  if (features == nullptr || !features->HasLockedFeatures()) {
    Show(_handIcon.Get(), false);
    co_return;
  }
  // Two frames, so that the row has been laid out with its cells.
  co_await engine::Wait::NextFrame();
  co_await engine::Wait::NextFrame();
  features = Features::FeaturesManager::Instance();
  if (features == nullptr) co_return;
  const int k = features->LevelsToNextFeature() + levelIndex - 1;
  PlaceMarker(_handIcon.Get(), k > levelsCount - 1 ? -1 : k, "hand icon");
}

engine::Routine LocationBarUI::PlaceCheckmark(int levelIndex) {
  if (PlayerProfile::UnlockingFeatureData().Index == 0) {
    Show(_checkmark.Get(), false);
    co_return;
  }
  co_await engine::Wait::NextFrame();
  co_await engine::Wait::NextFrame();
  const Features::FeaturesManager* features = Features::FeaturesManager::Instance();
  if (features == nullptr) co_return;
  PlaceMarker(_checkmark.Get(), levelIndex - features->LevelsToPrevFeature(), "checkmark");
}

void LocationBarUI::PlaceMarker(engine::ui::Image* marker, int k, const char* what) {
  if (k < 0) {
    Show(marker, false);
    return;
  }
  const engine::ui::Image* cell = static_cast<std::size_t>(k) < _cells.size()
                                      ? _cells[static_cast<std::size_t>(k)].Get()
                                      : nullptr;
  if (cell == nullptr || cell->Rect() == nullptr) {
    Show(marker, false);
    if (!_missingCellReported) {
      _missingCellReported = true;
      engine::Log::Warning("LocationBarUI:: \"" + GetGameObject().Path() + "\" has no cell " +
                           std::to_string(k) + " for its " + what + " (it has " +
                           std::to_string(_cells.size()) + "); the marker is hidden.");
    }
    return;
  }
  Show(marker, true);
  if (marker == nullptr) return;
  if (engine::ui::RectTransform* rect = marker->Rect()) {
    rect->SetPosition({cell->Rect()->Position().x, rect->Position().y});
  }
}

void LocationBarUI::Show(engine::ui::Image* image, bool shown) {
  if (image != nullptr) image->GetGameObject().SetActive(shown);
}

}  // namespace UI
