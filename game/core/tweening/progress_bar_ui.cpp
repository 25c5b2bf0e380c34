/*
 * Moves an image's fill toward a stored target and signals the end once. Both `ProgressChanged`
 * overloads store the target and callback, then join the frame pass, unless the change is instant;
 * `OnSystemUpdate` steps the fill and leaves the pass on arrival.
 */
#include "game/core/tweening/progress_bar_ui.h"

#include <algorithm>
#include <utility>

#include "game/core/audio/approximately.h"
#include "game/core/tweening/tween_ext.h"
#include "game/core/update/update_system.h"

namespace Tweening {

void ProgressBarUI::Describe(engine::assets::TypeDescription<ProgressBarUI>& d) {
  d.Field("_progressBar", &ProgressBarUI::_progressBar)
      .Field("_fillSpeed", &ProgressBarUI::_fillSpeed);
}

void ProgressBarUI::ProgressChanged(float percentage, bool isInstant) {
  _callback = nullptr;
  _fillToValue = std::clamp(percentage, 0.0f, 1.0f);
  if (!isInstant) {
    UpdateSys::UpdateSystem::StartUpdate(*this);
    return;
  }
  // Ends any smooth fill under way, which has nothing left to do once the value is set directly.
  UpdateSys::UpdateSystem::StopUpdate(*this);
  if (_progressBar) _progressBar->SetFillAmount(_fillToValue);
}

void ProgressBarUI::ProgressChanged(float percentage, std::function<void()> callback) {
  _fillToValue = std::clamp(percentage, 0.0f, 1.0f);
  // Replaces a callback still waiting from an earlier fill, which then never runs.
  _callback = std::move(callback);
  UpdateSys::UpdateSystem::StartUpdate(*this);
}

void ProgressBarUI::OnSystemUpdate(float deltaTime) {
  engine::ui::Image* bar = _progressBar.Get();
  if (bar != nullptr) {
    bar->SetFillAmount(
        TweenExt::MoveTowards(bar->FillAmount(), _fillToValue, _fillSpeed * deltaTime));
  }
  // With no image there is nothing to wait for, so the fill counts as finished and the callback
  // runs on this update.
  if (bar != nullptr && !Audio::Approximately(bar->FillAmount(), _fillToValue)) return;
  // Off the frame pass before the callback, which may start the next fill.
  UpdateSys::UpdateSystem::StopUpdate(*this);
  // The member is emptied before the call, so a callback set by a new fill from inside it is kept.
  if (auto callback = std::exchange(_callback, nullptr)) callback();
}

void ProgressBarUI::OnDisable() {
  UpdateSys::UpdateSystem::StopUpdate(*this);
}

}  // namespace Tweening
