/*
 * Enters this module's components in the global type registry, each under a text name. The headers
 * are included because `AddComponent` is instantiated with each concrete type.
 */
#include "game/core/tweening/content_types.h"

#include "engine/assets/type_registry.h"
#include "game/core/tweening/ab_anchored_mover.h"
#include "game/core/tweening/ab_canvas_fader.h"
#include "game/core/tweening/ab_curve_rotator_z.h"
#include "game/core/tweening/ab_local_mover.h"
#include "game/core/tweening/ab_mover.h"
#include "game/core/tweening/ab_scaler.h"
#include "game/core/tweening/ab_ui_tweeners.h"
#include "game/core/tweening/progress_bar_multi_segment_ui.h"
#include "game/core/tweening/progress_bar_segment.h"
#include "game/core/tweening/progress_bar_ui.h"
#include "game/core/tweening/rotator.h"
#include "game/core/tweening/scale_animation.h"
#include "game/core/tweening/tween_while_tweening.h"

namespace Tweening {

// A new tweener needs its own line here before content can refer to it by name. The text is
// separate from the C++ class name, so renaming a class leaves its registered name as it was.
// `ABLegTweener` is not listed: it is abstract and cannot be created, and its fields reach the
// registered types through `Inherit` in their `Describe`.
void RegisterContentTypes() {
  auto& registry = engine::assets::TypeRegistry::Global();
  registry.AddComponent<ABCurveRotatorZ>("ABCurveRotatorZ");
  registry.AddComponent<ABScaler>("ABScaler");
  registry.AddComponent<ABLocalMover>("ABLocalMover");
  registry.AddComponent<ABMover>("ABMover");
  registry.AddComponent<ABCanvasFader>("ABCanvasFader");
  registry.AddComponent<ABAnchoredMover>("ABAnchoredMover");
  registry.AddComponent<ABColorTweener>("ABColorTweener");
  registry.AddComponent<ABOffsetTweener>("ABOffsetTweener");
  registry.AddComponent<ABRectTrmSizeTweener>("ABRectTrmSizeTweener");
  registry.AddComponent<ABAlphaSpriteTweener>("ABAlphaSpriteTweener");
  registry.AddComponent<ProgressBarUI>("ProgressBarUI");
  registry.AddComponent<ProgressBarSegment>("ProgressBarSegment");
  registry.AddComponent<ProgressBarMultiSegmentUI>("ProgressBarMultiSegmentUI");
  registry.AddComponent<Rotator>("Rotator");
  registry.AddComponent<ScaleAnimation>("ScaleAnimation");
  registry.AddComponent<TweenWhileTweening>("TweenWhileTweening");
}

}  // namespace Tweening
