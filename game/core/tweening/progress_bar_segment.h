#pragma once

#include "engine/assets/describe.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "game/core/pooling/pool_element_base.h"
#include "game/core/tweening/progress_bar_ui.h"

namespace Tweening {

// One pooled segment of a bar made of segments: its own small progress bar. Handing it out shows
// it; it never returns to its pool by itself (the bar returns the segments it no longer needs).
class ProgressBarSegment final : public Pooling::PoolElement {
 public:
  engine::Ref<ProgressBarUI> _progressBar;

  void SetValue(float fillAmount, bool isInstant);
  // Becomes the last child of `parent`, at its origin, unturned and unscaled.
  void AttachTo(engine::Transform& parent);

  static void Describe(engine::assets::TypeDescription<ProgressBarSegment>& d);
};

}  // namespace Tweening
