/*
 * Passes fill values on to the segment's own progress bar, and places the segment under a parent.
 */
#include "game/core/tweening/progress_bar_segment.h"

#include "game/core/utility/engine_ext.h"

namespace Tweening {

void ProgressBarSegment::Describe(engine::assets::TypeDescription<ProgressBarSegment>& d) {
  d.Field("_progressBar", &ProgressBarSegment::_progressBar);
}

void ProgressBarSegment::SetValue(float fillAmount, bool isInstant) {
  if (_progressBar) _progressBar->ProgressChanged(fillAmount, isInstant);
}

void ProgressBarSegment::AttachTo(engine::Transform& parent) {
  GetTransform().SetParent(&parent, false);
  // Runs after the parent is set, so the reset is relative to the new parent.
  Utility::EngineExt::Clear(GetTransform());
}

}  // namespace Tweening
