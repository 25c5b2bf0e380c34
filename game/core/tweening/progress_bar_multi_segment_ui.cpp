/*
 * Keeps a row of pooled segments at a requested length and fills them from the front.
 * `SetSegmentCount` settles the list first, borrowing or returning segments; `FillFirst` then only
 * sets values on the segments already there.
 */
#include "game/core/tweening/progress_bar_multi_segment_ui.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/core/pooling/pooling_ext.h"
#include "game/core/utility/engine_ext.h"

namespace Tweening {

void ProgressBarMultiSegmentUI::Describe(
    engine::assets::TypeDescription<ProgressBarMultiSegmentUI>& d) {
  d.Field("_content", &ProgressBarMultiSegmentUI::_content)
      .Field("_segmentTemplate", &ProgressBarMultiSegmentUI::_segmentTemplate);
}

ProgressBarSegment* ProgressBarMultiSegmentUI::Segment(int index) const {
  // An index outside the list gives null, so callers can probe without checking the count.
  if (index < 0 || index >= SegmentCount()) return nullptr;
  return _segments[static_cast<std::size_t>(index)].Get();
}

// Dead references leave first because the loops below dereference each entry and the count must
// cover live segments only. The later ones then move down to lower indices.
void ProgressBarMultiSegmentUI::SetSegmentCount(int count) {
  // Segments destroyed with their pool are forgotten.
  std::erase_if(_segments, [](const engine::Ref<ProgressBarSegment>& s) { return !s; });
  engine::Transform& content = _content ? *_content : GetTransform();
  while (SegmentCount() < count) {
    if (_segmentTemplate == nullptr) {
      engine::Log::Warning(Utility::EngineExt::ComponentName(*this) +
                           "has no segment template; the bar keeps " +
                           std::to_string(SegmentCount()) + " segments.");
      // Leaving the loop is essential, as the count can no longer grow. The segments already held
      // are still emptied below.
      break;
    }
    ProgressBarSegment* segment = Pooling::PoolingExt::Pool<ProgressBarSegment>(*_segmentTemplate);
    if (segment == nullptr) break;
    segment->SetValue(0.0f, true);
    segment->AttachTo(content);
    _segments.emplace_back(*segment);
  }
  for (int i = 0; i < SegmentCount(); ++i) {
    ProgressBarSegment& segment = *_segments[static_cast<std::size_t>(i)];
    if (i < count) {
      segment.SetValue(0.0f, true);
    } else {
      // Going from 5 segments to 3 sends those at 3 and 4 back to the pool, and the resize below
      // then drops their references.
      segment.Decommission();
    }
  }
  // A negative count returns all segments and is raised to 0 before the conversion to an unsigned
  // size.
  if (SegmentCount() > count) _segments.resize(static_cast<std::size_t>(std::max(count, 0)));
}

// A count of zero or less empties all segments, and one above the number held fills them all.
void ProgressBarMultiSegmentUI::FillFirst(int count, bool fillInstant, bool fillInstantZero) {
  for (int i = 0; i < SegmentCount(); ++i) {
    ProgressBarSegment& segment = *_segments[static_cast<std::size_t>(i)];
    if (i < count) {
      segment.SetValue(1.0f, fillInstant);
    } else {
      segment.SetValue(0.0f, fillInstantZero);
    }
  }
}

}  // namespace Tweening
